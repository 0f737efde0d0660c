-- Builds the scene of a battle map: an island drawn in tiles, and what stands on it.
--
--   theme    "meadow", "desert" or "snow"
--   tiles    rows of "#" for land, the far one first. The middle of the nearest row is the origin and has the landing
--   islets   places of wooded islets offshore, which nobody can reach
--   portals  the two spawn points, in the order in which the "battle" table counts them
--   plots    seven or more apart, so that no building's zones reach the next
--   rocks
--   scenery  { model of the theme, x, z [, heading, scale] }
--
-- A place is { x, z } in world units. The three tiles around the landing are kept for the sign and the healer.
local stage, land = import "kit/stage", import "kit/shapes/land"

local GROUND, TILE = stage.ground, land.size
local WALL = { height = 4, thickness = 1 }
local SIDES = { { 0, 1 }, { 1, 0 }, { 0, -1 }, { -1, 0 } } -- Clockwise from the far one, a quarter turn each.
local SOLID_RADIUS = { tree = 0.4, grove = 1.1, boulder = 0.8 }

local function placed(template, place, changes)
  return with(import("map/" .. template), with({ position = { place[1], GROUND, place[2] } }, changes))
end

local function model(theme, name, x, z, heading, scale)
  local radius = SOLID_RADIUS[name:match "%a+"]
  return object(name) {
    position = { x, GROUND, z }, rotation = { 0, heading or 0, 0 }, scale = scale,
    MeshRenderer { mesh = "models/" .. theme .. "/" .. name },
    radius and CapsuleCollider { center = { 0, 1, 0 }, radius = radius, height = 4 },
  }
end

-- The tile model, and its heading, that rounds off every corner between two open sides.
local function form(open)
  local count, heading = 0, 0
  for side = 1, 4 do
    if open[side] and open[(side + 2) % 4 + 1] then
      count = count + 1
      if not open[(side + 1) % 4 + 1] then heading = 90 * (side - 1) end
    end
  end
  if count > 0 then return count == 1 and "corner" or "cape", heading end
  return (open[1] or open[2] or open[3] or open[4]) and "plain" or "plain_top", 0
end

local function wall(heading, distance, width)
  return object "Wall" {
    rotation = { 0, heading, 0 },
    BoxCollider {
      center = { 0, WALL.height / 2, distance + WALL.thickness / 2 }, size = { width, WALL.height, WALL.thickness },
    },
  }
end

local function tile(theme, x, z, open, variety)
  local name, heading = form(open)
  return {
    model(theme, name, x, z, heading),
    -- Only every other tile, so that the fighters stand out from the ground.
    variety % 2 == 1 and model(theme, "scatter" .. variety // 2 % 4 + 1, x, z, 90 * (variety % 3)),
    object "Floor" {
      position = { x, GROUND, z },
      BoxCollider { center = { 0, -0.5, 0 }, size = { TILE, 1, TILE } },
      each(4, function(side)
        return open[side] and {
          wall(90 * (side - 1), TILE / 2 - 0.1, TILE),
          open[side % 4 + 1] and wall(90 * side - 45, TILE * 0.58, 2),
        }
      end),
    },
  }
end

local function island(theme, rows)
  local function is_land(column, row) return column >= 1 and (rows[#rows - row] or ""):sub(column, column) == "#" end
  local tiles, middle = {}, (#rows[1] + 1) / 2
  for row = 0, #rows - 1 do
    for column = 1, #rows[1] do
      if is_land(column, row) then
        local open = {}
        for side, step in ipairs(SIDES) do open[side] = not is_land(column + step[1], row + step[2]) end
        tiles[#tiles + 1] = tile(theme, (column - middle) * TILE, row * TILE, open, column + 3 * row)
      end
    end
  end
  return tiles
end

local function islet(theme, place, index)
  local function part(name, scale)
    return object(name) { scale = scale, MeshRenderer { mesh = "models/" .. theme .. "/" .. name } }
  end
  return object "Islet" {
    position = { place[1], GROUND, place[2] }, rotation = { 0, 37 * index, 0 },
    part("islet", { 0.65, 1, 0.65 }), part("grove" .. index % 3 + 1),
  }
end

return function(map)
  local theme = map.theme
  local weather = import("worlds/" .. theme)
  return {
    stage.sun(weather.sun), stage.sea(weather.sea), stage.cameras(),
    object "配置" { RTMono {} },
    object "Island" {
      island(theme, map.tiles),
      each(map.scenery, function(thing) return model(theme, table.unpack(thing)) end),
      each(map.islets, function(place, index) return islet(theme, place, index) end),
    },
    placed("Island_Boat", { 0, 0 }),
    placed("Sign", { 4, 0.2 }),
    placed("island_healer", { -4.6, 0.6 }),
    placed("island_timers", { 0, 3 }),
    each(map.portals, function(place) return placed("Island_EnemyCave", place) end),
    each(map.plots, function(place) return placed("BattleUnbuildModel", place) end),
    each(map.rocks, function(place) return placed("rock_slot", place) end),
    object "Battle" {
      BattleManger { ["主角出生点"] = { ref "Start", ref "AfterVictory" } },
      object "Start" { position = { 0, GROUND, 1.5 } },
      object "AfterVictory" { position = { 0.6, GROUND, 1.6 }, rotation = { 0, 180, 0 } },
    },
  }
end
