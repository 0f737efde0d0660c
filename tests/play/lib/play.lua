-- The moves of a player, by real touches. Each raises an error when it does not get where it should.
local play = {}

local ROCK_REACH = 1.7 -- From the middle of a rock to where one stands to mine it.
local STEP_BACK = 2

local function amount(key) return tonumber(game.pref(key) or 0) end
function play.ore() return amount "TotalOrc" end
function play.gold() return amount "TotalGold" end
function play.house_level() return amount "mainCityData_LV" end

function play.distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

-- The rows of a table, each by column name; numbers are numbers.
function play.rows(name)
  local rows, columns, count = {}, nil, 0
  for line in game.asset("Tables/" .. name):gmatch "[^\n]+" do
    local cells = {}
    for cell in (line .. "\t"):gmatch "([^\t]*)\t" do cells[#cells + 1] = cell end
    count = count + 1
    if count == 2 then columns = cells end
    if count > 2 then
      local row = {}
      for i, column in ipairs(columns) do row[column] = tonumber(cells[i] or "") or cells[i] end
      rows[#rows + 1] = row
    end
  end
  return rows
end

-- Before `start`: a save of the first world with the house at level `house`, and that much `ore` and `gold`. `stage`
-- opens every tile up to that stage, and `built` names sites of the chain that count as built, besides the house.
function play.skip_ahead(save)
  game.set_pref("FirstEnterGame", 1)
  game.set_pref("Home_newhead", 0)
  game.set_pref("mainCityData_LV", save.house or 1)
  game.set_pref("TotalOrc", tostring(save.ore or 0))
  game.set_pref("TotalGold", tostring(save.gold or 0))
  for _, tile in ipairs(play.rows "map") do
    if tile.worldId == 1 and tile.lv <= (save.stage or -1) then game.set_pref(tile.id .. "_IsUnLock", 1) end
  end
  local built = { house = true }
  for _, name in ipairs(save.built or {}) do built[name] = true end
  for _, site in ipairs(play.rows "Buildings") do
    if site.worldId == 1 and built[site.name] then game.set_pref(site.id .. "_BuildUnLock1", 1) end
  end
  if built.shop then game.set_pref("Shop_lv", 1) end
end

-- Boots, and waits until the island shows.
function play.start()
  game.boot()
  game.wait_until(function() return game.player() and game.shown "UIOre" and not game.shown "UILoading" end, 30)
end

-- Where a thing is, as `game.find` gives it: the nearest of a class, or the entry itself.
function play.nearest(thing)
  if type(thing) == "table" then return thing end
  local here, best = game.player(), nil
  for _, entry in ipairs(game.find(thing)) do
    if not best or play.distance(here, entry) < play.distance(here, best) then best = entry end
  end
  return best or error("there is no " .. thing, 2)
end

function play.tap(panel, control)
  game.wait_until(function() return game.shown(panel) and game.tap(panel, control) end, 5)
  game.wait(0.3)
end

function play.close_popup() play.tap("UIPoPup", "确认") end

-- Takes a prop whose pop-up holds the player. True if there was one.
function play.take_prop()
  if not game.shown "UIProp" then return false end
  for _, button in ipairs { "获得", "广告点击[0]" } do
    if game.active("UIProp", button) then
      game.wait(0.5)
      play.tap("UIProp", button)
      return true
    end
  end
  return false
end

-- Walks to a place, and takes the props that stop the player on the way.
function play.walk(place, seconds)
  for _ = 1, (seconds or 40) // 2 do
    play.take_prop()
    if game.walk_to(place.x, place.z, 2) or game.shown "UIPoPup" then return end
  end
  error(("could not reach %.1f, %.1f"):format(place.x, place.z), 2)
end

-- Walks into a thing's zone; from outside it, so that it counts as entering.
function play.enter(thing)
  local zone = play.nearest(thing).zone
  if play.distance(game.player(), zone) < STEP_BACK then game.walk_to(zone.x, zone.z - STEP_BACK, 2) end
  play.walk(zone)
end

-- Stands by a rock for as long as it gives ore.
function play.mine(rock)
  local here = game.player()
  local share = ROCK_REACH / math.max(play.distance(here, rock), 0.01)
  game.walk_to(rock.x + (here.x - rock.x) * share, rock.z + (here.z - rock.z) * share, 6)
  repeat
    local before = play.ore()
    play.take_prop()
    game.wait(1.2)
  until play.ore() == before
end

-- Goes from rock to rock until the player has that much ore, or until `goal()` is true.
function play.mine_until(goal, seconds)
  local done = type(goal) == "function" and goal or function() return play.ore() >= goal end
  local deadline, visited = game.clock() + (seconds or 300), {}
  while not done() do
    assert(game.clock() < deadline, "mining takes too long")
    local here, best, best_cost = game.player(), nil, math.huge
    for _, rock in ipairs(game.find "BuildingRockParent") do
      rock.key = ("%.0f %.0f"):format(rock.x, rock.z)
      local regrowing = math.max(0, 30 - (game.clock() - (visited[rock.key] or 0)))
      local cost = play.distance(here, rock) + 2 * regrowing
      if cost < best_cost then best, best_cost = rock, cost end
    end
    play.mine(best)
    visited[best.key] = game.clock()
  end
end

-- Stands in a site until the ore stops flowing.
function play.pour_into(site)
  play.enter(site)
  repeat
    local before = play.ore()
    game.wait(0.5)
  until play.ore() >= before
end

-- Pours the ore that the player carries into a site of the first world, and closes the announcement.
function play.build(site)
  play.pour_into(site)
  play.close_popup()
end

-- Sells all ore at the shop; with `by_ad` at the better rate.
function play.sell(by_ad)
  if not game.shown "UIShop" then play.enter "BuildingShop" end
  play.tap("UIShop", by_ad and "小弹窗[1]" or "小弹窗[0]")
  game.wait_until(function() return not game.shown "UIShop" end, 10)
  game.wait(3)
end

play.TILE = 5.98

-- The middle of the tile of a row of the "map" table.
function play.place_of(row) return { x = row.mapX * play.TILE, z = -row.mapY * play.TILE } end

-- The roads that can be paid for now, cheapest first, each with its `row` of the "map" table.
function play.roads_for_sale()
  local tiles, open_stage, roads = {}, math.huge, {}
  for _, row in ipairs(play.rows "map") do
    if row.worldId == 1 and row.unlockLevel > 0 and game.pref(row.id .. "_IsUnLock") ~= 1 then
      tiles[#tiles + 1] = row
      open_stage = math.min(open_stage, row.lv)
    end
  end
  for _, road in ipairs(game.find "RoadUnLock") do
    for _, row in ipairs(tiles) do
      local is_here = play.distance(road, play.place_of(row)) < 1
      if is_here and row.lv == open_stage and row.unlockLevel <= play.house_level() then
        road.row, roads[#roads + 1] = row, road
      end
    end
  end
  table.sort(roads, function(a, b) return a.row.cost * 1e4 + a.row.id < b.row.cost * 1e4 + b.row.id end)
  return roads
end

-- Pays for a road of the first world, by default the cheapest, and returns it.
function play.buy_road(road)
  road = road or assert(play.roads_for_sale()[1], "no road is for sale")
  play.walk(road.zone)
  game.wait_until(function() return game.pref(road.row.id .. "_IsUnLock") == 1 end, 5)
  game.wait(2)
  return road
end

return play
