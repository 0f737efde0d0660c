-- Plays one scene of the benchmark and prints its figures. Arguments: the scene; "drawn" or "blind"; and how many times
-- the usual number of chunks, monsters or blocks it holds. All scenes but the island expect a built-up save.
local play, battle, drill, moves = require "play", require "battle", require "drill", require "player.moves"
local name, mode, crowd = ...
crowd = math.tointeger(tonumber(crowd or 1))

local function record() game.record_frames(mode == "drawn" and 1 or nil) end

-- Multiplies, in every row of a table, the cells that `change` returns anew.
local function rewrite(table_name, change)
  local lines, columns = {}, nil
  for line in game.asset("Tables/" .. table_name):gmatch "[^\n]+" do
    local cells = {}
    for cell in (line .. "\t"):gmatch "([^\t]*)\t" do cells[#cells + 1] = cell end
    for i, column in ipairs(columns or {}) do cells[i] = cells[i] and (change(column, cells[i]) or cells[i]) end
    if #lines == 1 then columns = cells end
    lines[#lines + 1] = table.concat(cells, "\t")
  end
  game.set_asset("Tables/" .. table_name, table.concat(lines, "\n"))
end

local function resume()
  game.clock(require("player.save").latest_time() or game.clock())
  game.ads { interstitial = "none" }
  play.start()
  moves.get_free()
end

local scenes = {}

-- Mining, pouring, the house rising and its pop-up.
function scenes.island()
  rewrite("Mining", function(column, cell) return column == "DropModel" and tonumber(cell) * crowd end)
  play.start()
  game.draw()
  record()
  for _, rock in ipairs { table.unpack(game.find "BuildingRockParent", 1, 3) } do play.mine(rock) end
  play.mine_until(play.rows("Buildings")[1].Rock)
  play.pour_into "BuildingHome"
  game.wait(3)
end

-- A walk from the house's panel to the miners and their panel.
function scenes.home()
  game.set_pref("1_LandMinerCount", 3)
  game.set_pref("BuildingNewinesKonf_Num1", "0")
  resume()
  local house = play.nearest "BuildingHome"
  game.teleport(house.x, house.z - 6)
  game.wait(3)
  game.draw()
  record()
  moves.walk(house.zone)
  moves.wait(3)
  local mine = play.nearest "BuildingNewines"
  moves.walk { x = mine.x, z = mine.z - 2.15 }
  moves.wait(3)
  moves.walk { x = mine.x - 3, z = mine.z - 4 }
  moves.wait(10)
end

-- The last wave of the last level comes first, against a tower and a barracks.
function scenes.battle()
  local biggest = play.rows("battle")[#play.rows "battle"].MonsterNum6
  biggest = biggest:gsub("(%d+,%d+,)(%d+)", function(kind, count) return kind .. count * crowd end)
  rewrite("battle", function(column) return column == "MonsterNum1" and biggest or column == "num" and "60,99,99,99,99,99" end)
  game.set_pref("BattleMangerLevel", #play.rows "battle")
  game.set_pref("CurrentEnterBattleCount1", 3)
  game.set_pref("WeaponData_LV", 14)
  game.set_pref("CorseletData_LV", 20)
  resume()
  local dock = play.nearest "BuildingBoatHome"
  game.teleport(dock.zone.x, dock.zone.z + 3)
  battle.sail()
  battle.mine_until(40)
  battle.build "tower"
  battle.build "barracks"
  game.walk_to(0, 7, 10)
  game.wait_until(function() return #game.monsters() > 0 end, 90)
  game.draw()
  record()
  game.wait(12)
end

function scenes.drill()
  game.set_description("scenes/StoneMiner1", ('return import "kit/block_field"(1, %d)'):format(crowd))
  for key in pairs(game.prefs()) do
    if key:find "BuildingBlock1$" or key:find "^stoneBreakOver" then game.set_pref(key, nil) end
  end
  resume()
  local yard = play.nearest "BuildingVehicle"
  game.teleport(yard.x - 4, yard.z)
  game.wait(4)
  drill.board()
  game.draw()
  record()
  for _, corner in ipairs { { 0, 14 }, { -5, 14 }, { -5, 6 }, { 4, 9 } } do game.walk_to(yard.x + corner[1], yard.z + corner[2], 5) end
end

-- Start-up, a voyage and the way home: every scene load of ordinary play.
function scenes.loads()
  game.clock(require("player.save").latest_time() or game.clock())
  game.set_pref("BattleMangerLevel", 1)
  game.set_pref("CurrentEnterBattleCount1", 3)
  game.ads { interstitial = "none" }
  game.boot()
  game.draw()
  record()
  game.wait(6)
  moves.get_free()
  local dock = play.nearest "BuildingBoatHome"
  game.teleport(dock.zone.x, dock.zone.z + 3)
  battle.sail()
  game.wait(1)
  game.load_scene "Game"
  game.wait(4)
end

assert(scenes[name], "no such scene")()

local frames, times, logic, calls, triangles = game.frames(), {}, 0, 0, 0
for i, frame in ipairs(frames) do
  times[i], logic = frame.logic_ms + (frame.ms or 0), logic + frame.logic_ms
  calls, triangles = math.max(calls, frame.draw_calls or 0), math.max(triangles, frame.triangles or 0)
end
table.sort(times)
print(("median=%.2f p99=%.2f worst=%.0f logic=%.4f calls=%d triangles=%d memory=%.0f"):format(
  times[#times // 2], times[#times * 99 // 100], times[#times], logic / #frames, calls, triangles, game.peak_memory_mb()))
