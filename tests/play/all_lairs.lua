-- runs: 1 2 3
-- Every lair of a world can be found and cleared with the gear that goes with it, and none is taken early.
local play, fights, check, shot = require "play", require "fights", require "check", require "shot"

local world = math.tointeger(...)
for _, tile in ipairs(play.rows "map") do
  if tile.worldId == world then game.set_pref(tile.id .. "_IsUnLock", 1) end
end
game.set_pref("FirstEnterGame", 1)
game.set_pref("currentWorldIndex", world)
game.set_pref((world > 1 and world or "") .. "mainCityData_LV", 10)
fights.set_gear(math.min(7 * world, 20))
play.start()

local function lairs_taken()
  local count = 0
  for key in pairs(game.prefs()) do count = count + (key:find "_IsCaveUnLock$" and 1 or 0) end
  return count
end

local lairs, before = game.find "BuildingMonsterbirthHome", lairs_taken()
assert(#lairs >= 2, "the world has too few lairs")
for index, lair in ipairs(lairs) do
  game.teleport(lair.x, lair.z - 2.6)
  game.wait(1.5)
  shot(("lair%d_%d"):format(world, index))
  assert(fights.clear_lair(lair), "the player fell")
  game.wait(3)
  check.equal(#fights.monsters_near(lair, 10), 0, "monsters after the victory")
  check.equal(lairs_taken() - before, index, "lairs taken")
end
