-- The healer stands although the game was killed while her house rose, and she sells armour and heals a
-- raid's wounds.
-- runs: build buy heal
local check, shot, play, village = require "check", require "shot", require "play", require "village"
local price = play.rows("armor_level")[1].coin

if ... == "build" then
  village.skip_to("doctor", price)
  play.start()
  village.approach "BuildingTreatments"
  play.enter "BuildingTreatments"
  game.wait_until(function() return game.pref "Treatments_lv" == 1 end, 10)
  game.wait(0.9)
  game.kill()
end

game.ads { interstitial = "none" }

if ... == "heal" then
  local fights = require "fights"
  local function is_hurt() return game.player().hp < game.player().max_hp end
  price = play.rows("armor_level")[2].coin
  game.set_pref("TotalGold", tostring(2 * price))
  game.set_pref("FirstGoBattle", 1)
  game.set_asset("Tables/Global", (game.asset("Tables/Global"):gsub("HomeMonsterInterval\t%d+", "HomeMonsterInterval\t40")))
  play.start()
  village.approach "BuildingTreatments"
  game.wait_until(is_hurt, 200)
  assert(fights.beat_off(), "the player fell")

  local gold = play.gold()
  village.visit("BuildingTreatments", "UITreatments")
  shot "healer_wounded"
  check.equal(is_hurt(), true, "hurt before the heal")
  play.tap("UITreatments", "回复血量")
  check.equal(is_hurt(), false, "hurt after the heal")
  check.equal(game.tap("UITreatments", "回复血量"), false, "healing twice")
  check.equal(gold - play.gold(), price)
  return check.equal(game.pref "CorseletData_LV", 2, "the armour")
end

play.start()
village.visit("BuildingTreatments", "UITreatments")
shot "healer_panel"
check.equal(game.tap("UITreatments", "回复血量"), false, "healing the healthy")
local health = game.player().max_hp
play.tap("UITreatments", "盔甲升级")
check.equal(game.pref "CorseletData_LV", 2)
check.equal(play.gold(), 0)
assert(game.player().max_hp > health, "armour gives health")
village.leave "BuildingTreatments"
check.equal(game.shown "UITreatments", false)
