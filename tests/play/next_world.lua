-- runs: locked open arrived
-- The move to the second world, and the giant rock that stands there.
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local village = require "village"
local needed = play.rows("world")[2].houseLevel

local function row(world, control) return ("Card/父节点/world%d/背景按钮%s"):format(world, control and "/" .. control or "") end

local function refused(world)
  local before = game.pref "currentWorldIndex"
  play.tap("UIWorld", row(world))
  check.equal(game.pref "currentWorldIndex", before, "world " .. world)
end

local runs = {}

function runs.locked()
  play.skip_ahead { house = needed - 1, built = { "shop" } }
  play.start()
  play.tap("UIOre", "世界地图")
  check.equal(game.active("UIWorld", row(2, "锁")), true)
  for world = 1, 3 do refused(world) end
  shot "world_locked"
end

function runs.open()
  village.skip_to "mine1"
  game.set_pref("mainCityData_LV", needed)
  game.set_pref("Weapon_lv", 1)
  play.start()
  game.wait(6)
  economy.go_near "BuildingMine"
  play.build "BuildingMine"
  village.visit("BuildingWeapon", "UIBlacksmith")
  play.tap("UIBlacksmith", "免费升级按钮")
  game.wait_until(function() return game.pref "DropWeaponLevel1" == 2 and not game.ad() end, 5)
  play.tap("UIOre", "世界地图")
  refused(3)
  shot "world_open"
  economy.move_on()
  game.wait(3)
  check.equal(game.shown "UIBlacksmith", false)
  check.equal(game.pref "WeaponData_LV", 2, "the weapon that still lay at the smithy")
  for _, key in ipairs { "2mainCityData_LV", "Shop_lv2", "MineRock_Num2", "MiningMachineData_LV2" } do
    check.equal(tonumber(game.pref(key) or 0), 0, key)
  end
  play.pour_into "BuildingHome"
  game.wait(3)
  check.equal(game.pref "2mainCityData_LV", 1)
  check.equal(play.house_level(), needed, "the first world's house")
end

function runs.arrived()
  game.set_pref("2mainCityData_LV", 2)
  for _, tile in ipairs(play.rows "map") do
    if tile.worldId == 2 and tile.lv <= 2 then game.set_pref(tile.id .. "_IsUnLock", 1) end
  end
  for _, site in ipairs(play.rows "Buildings") do
    if site.worldId == 2 and site.id <= 4 then game.set_pref(site.id .. "_BuildUnLock2", 1) end
  end
  play.start()
  play.tap("UIOre", "世界地图")
  refused(1)
  play.tap("UIWorld", "退出")

  game.wait(6)
  economy.go_near "BuildingMine"
  play.pour_into "BuildingMine"
  game.wait(4)
  economy.go_near "BuildingMine"
  local a_minute = play.rows("world")[2].baseRevenueRate * play.rows("GiantRock")[1].miningEfficiency
  game.away(120)
  check.near(economy.collect_mine(), 2 * a_minute, a_minute / 6)
  check.equal(game.text("UIMiningMachine", "采矿升级说明"), "Quarry")
  shot "giant_rock"
end

runs[...]()
