-- The merchant's cage holds until his island is taken. Freed, he still sells after a restart, and then he goes.
-- runs: caged freed buy gone
local check, shot, play, village = require "check", require "shot", require "play", require "village"
local run = ...
local merchant, weapon = "BuildingWeaponBusinessman", play.rows("weapon_businessman")[1]

local function strike_cage()
  local cage = play.nearest(merchant)
  game.teleport(cage.x, cage.z - 2.7)
  game.walk_to(cage.x, cage.z - 1.3, 2)
  game.wait(1.2)
  shot("cage_" .. run)
  game.wait(4)
end

local function is_free() return game.pref "1_IsWeaponBusinessmanDataUnLock" == 1 end

if run == "caged" then
  village.skip_to "smithy"
  play.start()
  strike_cage()
  check.equal(is_free(), false)
  check.equal(game.shown "UIDialog", true, "his cry for help")
elseif run == "freed" then
  for island = 1, 6 do game.set_pref(island .. "_IsCaveUnLock", 1) end
  play.start()
  strike_cage()
  check.equal(is_free(), true)
  shot "cage_open"
elseif run == "buy" then
  game.set_pref("TotalGemstone", tostring(weapon.cost - 1))
  play.start()
  local here = play.nearest(merchant)
  village.approach(merchant)
  play.walk { x = here.x, z = here.z - 2.2 }
  play.tap("UIWeaponBusinessman", "获取")
  check.equal(game.pref "IsBuyedUnLockIndex", nil, "a sale without the gems")
  game.wait(3)
  shot "merchant_panel"
  game.set_pref("TotalGemstone", tostring(weapon.cost))
  play.tap("UIWeaponBusinessman", "获取")
  check.equal(game.pref "TotalGemstone", "0")
  check.equal(game.pref "IsBuyedUnLockIndex", weapon.id)
  game.wait(1)
  shot "merchant_sold"
  check.equal(#game.find(merchant), 1, "merchants while in view")
  game.teleport(0, 0)
  game.wait_until(function() return #game.find(merchant) == 0 end, 5)
else
  play.start()
  check.equal(#game.find(merchant), 0, "merchants")
end
