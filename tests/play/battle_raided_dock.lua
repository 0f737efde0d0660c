-- runs: fallen aboard
-- Raiders at the dock: no one arrives dead in a battle, which could then neither be won nor lost.
local check, play, battle = require "check", require "play", require "battle"

local function hp() return game.player().hp end

battle.skip_ahead { dock = true, house = 4, stage = 4, level = 18 } -- Its raiders are far beyond the starting gear.
game.set_pref("FirstGoBattle", 1)
play.start()
local dock = play.nearest("BuildingBoatHome").zone
game.teleport(dock.x, dock.z)
game.wait_until(function() return game.shown "UIPoPup" end, 5)

if ... == "fallen" then
  game.wait_until(function() return hp() == 0 end, 60)
  play.close_popup()
  game.wait(6)
  check.equal(game.scene(), "Game", "the fallen stay at home")
  check.equal(game.shown "UIBattleHomeFail", true)
else
  game.wait_until(function() return #game.monsters() > 0 and play.distance(game.player(), game.monsters()[1]) < 3 end, 60)
  assert(game.tap("UIPoPup", "确认"))
  local boarded_with = hp()
  battle.await_battle()
  check.equal(hp(), boarded_with, "a passenger is safe")
end
