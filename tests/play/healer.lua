-- The healer stands although the game was killed while her house rose, and she sells armour.
-- runs: build buy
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
