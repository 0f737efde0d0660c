-- Losing: the replay for an ad, and the two ways home that are not the boat.
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local function lose()
  battle.call_wave(game.find("BuildingMonsterbirth")[1])
  check.equal(battle.fight(120), "defeat")
end

local function check_home(max_hp)
  check.equal(game.player().max_hp, max_hp, "no bonus at home")
  check.equal(game.player().hp > 0, true)
  check.equal(game.shown "UIBattle" or game.shown "UIBattleProgress", false, "the battle's HUD")
  check.equal(game.shown "UIBoat", true, "the dock knows that it is at home")
  battle.collect_pile()
end

battle.skip_ahead { dock = true, level = 18, ore = 500 } -- Far beyond the starting gear.
play.start()
game.wait(4)
local max_hp = game.player().max_hp

battle.sail()
game.key "f"
game.key "d"
game.wait(4)
check.equal(battle.result(), nil, "the cheat keys need the debug setting")

lose()
shot "battle_defeat"
check.equal(battle.level(), 18)
check.equal(battle.entries(), 3, "a defeat costs no entry")

battle.replay()
check.equal(game.player().hp, 2 * max_hp, "the replay's bonus")
lose()
battle.replay()
check.equal(game.player().max_hp, 2 * max_hp, "the bonus does not add up")

-- The back button, in the middle of a replay's wave.
game.wait_until(function() return #game.monsters() > 0 end, 40)
play.tap("UIBattle", "返回游戏")
battle.await_home()
check_home(max_hp)

battle.sail()
check.equal(game.player().max_hp, max_hp, "the next battle is no replay")
lose()
battle.go_home()
check_home(max_hp)
check.equal(battle.level(), 18)
