-- What a run of victories brings: rewards, the healer, interstitials, and the last level over again.
local check, play, battle, shot = require "check", require "play", require "battle", require "shot"

-- Whether an interstitial shows while `action` runs.
local function interrupted(action)
  game.events()
  action()
  for _, event in ipairs(game.events()) do
    if event.name == "ads_show" and tonumber(event.properties.ads_type) == 1 then return true end
  end
  return false
end

local function win()
  game.key "f"
  check.equal(battle.fight(10), "victory")
end

local function healer_is_here() return #game.find "BuildingTreatmentsForIsland" > 0 end

game.set_asset("Tables/Global", (game.asset("Tables/Global"):gsub("(storeRate\t)[%d.]+", "%10")))
local rows = play.rows "battle"
local last = #rows
battle.skip_ahead { dock = true, level = last - 2 }
play.start()
game.setting("debug", true) -- Only now, or the start-up would wait for the cheat panel.
game.wait(4)
battle.sail()
check.equal(game.active("UIOre", "世界地图"), false, "the map button away from home")

assert(interrupted(win), "a victory shows an interstitial")
local gold, gems = play.gold(), tonumber(game.pref "TotalGemstone" or 0)
game.wait(0.5)
game.tap("UIBattleVictory", "下一关")
game.tap("UIBattleVictory", "下一关")
game.wait(3)
check.equal(play.gold() - gold, rows[last - 2].PassReward, "gold, paid once")
check.equal(tonumber(game.pref "TotalGemstone") - gems, rows[last - 2].PassReward1, "gems")
check.equal(battle.ore(), rows[last - 2].PassReward2, "ore")
check.equal(interrupted(battle.go_on), false, "an interstitial right after the last")

win()
battle.claim()
game.wait(20)
check.equal(interrupted(battle.go_on), true, "an interstitial after lingering")

win()
battle.claim()
check.equal(battle.level(), last, "the level after the last")
check.equal(healer_is_here(), false, "the healer at the third victory")
game.wait(20)
check.equal(battle.entries(), 0)
battle.go_on()
check.equal(game.text("UIBattleProgress", "关卡"), "Level " .. last)

win()
battle.claim()
check.equal(healer_is_here(), true, "the healer at the fourth victory")
check.equal(game.pref "TreatmentsForIsland", 0)

-- She sells one piece of armour, and then her ring is gone.
local healer, health = play.nearest "BuildingTreatmentsForIsland", game.player().max_hp
local ring = { zone = { x = healer.x, z = healer.z - 1.5 } }
play.enter(ring)
game.wait(0.5)
shot "island_healer"
play.tap("UITreatmentsForIsland", "免费获取")
game.wait_until(function() return not game.ad() and not game.shown "UITreatmentsForIsland" end, 10)
assert(game.player().max_hp > health, "her armour gives health")
play.enter(ring)
check.equal(game.shown "UITreatmentsForIsland", false, "her panel after the sale")
