-- Running out of entries, and getting them back by an ad or by waiting, at the dock and at the sign.
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"
local economy = require "economy"

local INTERVAL = 300

local function win_by_cheat()
  game.key "f"
  game.key "f"
  game.wait_until(function() return game.shown "UIBattleVictory" and not game.ad() end, 10)
  battle.claim()
end

game.set_asset("Tables/Global", (game.asset("Tables/Global"):gsub("(BattleEnterTime\t)%d+", "%15")))
battle.skip_ahead { dock = true }
game.set_pref("CurrentEnterBattleCount1", 1)
game.set_pref("EnterbattleTime1", tostring(game.clock()))
play.start()
game.setting("debug", true) -- Only now, or the start-up would wait for the cheat panel.
game.wait(4)

battle.sail()
win_by_cheat()
check.equal(battle.level(), 2, "a battle is won once")
check.equal(game.text("UIBoat", "搜索"), "Trips (<color=#FF0000>0</color>/3)")

-- At the sign, the ad buys the next battle.
battle.go_on()
check.equal(battle.entries(), 1)
win_by_cheat()
battle.go_home()
battle.collect_pile()

-- At the dock there is only the ad to be had, and no entry starts a battle once the player has left the ring.
battle.enter_dock()
game.wait(0.5)
check.equal(game.shown "UIPoPup", false)
check.equal(game.active("UIBoat", "按钮"), true)
shot "no_entries"
local dock = play.nearest "BuildingBoatHome"
game.walk_to(dock.x, dock.z + 2)
game.away(INTERVAL)
game.wait(5)
economy.claim_offline()
check.equal(battle.entries(), 1)
check.equal(game.active("UIBoat", "按钮"), false)
check.equal(game.scene(), "Game")

-- Waiting in the ring does, and a long pause brings all that are due.
game.set_pref("CurrentEnterBattleCount1", 0)
battle.enter_dock()
game.away(2 * INTERVAL)
battle.await_battle()
check.equal(battle.entries(), 2)
