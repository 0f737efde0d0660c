-- Each world, fully opened, keeps to the drawing budget from one end to the other. The last is the submarine cohort's.
-- runs: 1 2 3
local check, shot = require "check", require "shot"

local MOST_TRIANGLES, MOST_DRAW_CALLS, TILE = 25000, 80, 5.98
local world = math.tointeger(...)

local stops = {}
for id, x, y in game.asset("Tables/map"):gmatch("\n(%d+)\t" .. world .. "\t(%S+)\t(%S+)") do
  game.set_pref(id .. "_IsUnLock", 1)
  if x % 2 == 0 and y % 3 == 0 then stops[#stops + 1] = { name = x .. "_" .. y, x = x * TILE + 2.3, z = -y * TILE - 0.9 } end
end
for id in game.asset("Tables/Buildings"):gmatch("\n(%d+)\t" .. world .. "\t") do game.set_pref(id .. "_BuildUnLock" .. world, 1) end
game.set_pref("currentWorldIndex", world)
game.set_pref((world > 1 and world or "") .. "mainCityData_LV", 10)
game.set_pref("Buildings_Fight", 1)
if world == 3 then game.set_pref("OtherChannel", "2.0.9submarine") end

game.boot()
game.wait(8)
check.equal(game.pref("OtherChannel") == "2.0.9submarine", world == 3, "the cohort")
game.touch(270, 300)
game.step(2)
game.release()

for _, stop in ipairs(stops) do
  game.teleport(stop.x, stop.z)
  game.wait(0.6)
  local view = game.draw()
  assert(view.triangles <= MOST_TRIANGLES and view.draw_calls <= MOST_DRAW_CALLS, "too much to draw at " .. stop.name)
  shot("world" .. world .. "_" .. stop.name)
end
