-- The smithy is built in two sittings. A weapon counts only once it is picked up, and waits across a killed process.
-- runs: pour build collect
local check, shot, play, village = require "check", require "shot", require "play", require "village"
local run = ...
local weapons, armour = play.rows "weapon_level_1", play.rows "armor_level"

if run == "pour" then
  village.skip_to "smithy"
  game.set_pref("TotalOrc", "5")
  play.start()
  local cost = tonumber(game.pref "Weapon_Num")
  village.approach "BuildingWeapon"
  play.pour_into "BuildingWeapon"
  check.equal(tonumber(game.pref "Weapon_Num"), cost - 5, "ore still needed")
  game.kill()
elseif run == "build" then
  game.set_pref("TotalOrc", game.pref "Weapon_Num")
  game.ads { interstitial = "none" }
  play.start()
  village.approach "BuildingWeapon"
  play.build "BuildingWeapon"
  check.equal(game.pref "Weapon_lv", 1)
  check.equal(play.gold(), armour[1].coin, "the gift of gold")
  game.wait(0.5)
  shot "smithy_tutorial"

  play.tap("UIBlacksmith", "武器升级")
  check.equal(play.gold(), armour[1].coin - weapons[1].coin)
  village.leave "BuildingWeapon" -- The tutorial has given the steering back.
  village.visit("BuildingWeapon", "UIBlacksmith")
  check.equal(game.text("UIBlacksmith", "武器等级"), "Level 2")
  check.equal(game.tap("UIBlacksmith", "武器升级"), false, "buying without gold")
  check.equal(game.pref "DropWeaponLevel1", 2)
  check.equal(game.pref "WeaponData_LV" or 1, 1, "the level before the pickup")
  game.kill()
else
  game.set_pref("TotalGold", tostring(armour[1].coin))
  game.ads { interstitial = "none" }
  play.start()
  village.approach "BuildingWeapon"
  game.wait(1)
  shot "smithy_pickup"
  check.equal(game.pref "WeaponData_LV" or 1, 1, "the level before the pickup")
  play.walk(play.nearest "DropMove")
  check.equal(game.pref "WeaponData_LV", 2)
  check.equal(game.pref "DropWeaponLevel1", 0)

  village.visit("BuildingWeapon", "UIBlacksmith")
  local health = game.player().max_hp
  play.tap("UIBlacksmith", "盔甲升级")
  play.tap("UIBlacksmith", "盔甲升级") -- There is no gold for a second.
  check.equal(game.pref "CorseletData_LV", 2)
  check.equal(play.gold(), 0)
  assert(game.player().max_hp > health, "armour gives health")

  -- The second weapon replaces the first on the ground, and no level is lost.
  for _ = 1, 2 do
    play.tap("UIBlacksmith", "免费升级按钮")
    game.wait(2)
  end
  shot "smithy_panel"
  check.equal(#game.find "DropMove", 1, "weapons on the ground")
  game.wait_until(function() return game.pref "WeaponData_LV" == 4 end, 15)
  village.leave "BuildingWeapon"
  check.equal(game.shown "UIBlacksmith", false)
end
