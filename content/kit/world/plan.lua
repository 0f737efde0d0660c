-- Reads a world's drawing into tiles and islands, and refuses one that could not be played.
local legend, economy, land = import "kit/world/legend", import "kit/economy", import "kit/shapes/land"

local REACH = 8  -- Tiles from the middle. With the ring of shore, every number in a saved key is one digit.
local HOME_ISLAND = 1  -- In every world: the house looks for its rocks under that number.
local SIDES = { north = { 0, -1 }, west = { -1, 0 }, south = { 0, 1 }, east = { 1, 0 } }

local World = {}

local function name_of(x, y) return x .. "_" .. y end

--- The tile at a column and a row, or nil for the sea.
function World.at(world, x, y) return world.by_name[name_of(x, y)] end

--- The tiles beside a tile, by "north", "west", "south" and "east".
function World.around(world, tile)
  local tiles = {}
  for side, step in pairs(SIDES) do tiles[side] = world:at(tile.x + step[1], tile.y + step[2]) end
  return tiles
end

--- The first tile that is drawn with a sign.
function World.find(world, sign)
  for _, tile in ipairs(world.tiles) do
    if tile.sign == sign then return tile end
  end
end

--- The rectangle round some tiles, in world units.
local function bounds(tiles)
  local west, east, south, north = math.huge, -math.huge, math.huge, -math.huge
  for _, tile in ipairs(tiles) do
    west, east = math.min(west, tile.center.x), math.max(east, tile.center.x)
    south, north = math.min(south, tile.center.z), math.max(north, tile.center.z)
  end
  return { x = (west + east) / 2, z = (south + north) / 2, width = east - west + land.size, depth = north - south + land.size }
end

local function read_tiles(world)
  local row, start = 0, nil
  for line in world.drawing:gmatch "[^\n]+" do
    local column = 0
    for token in line:gmatch "%S+" do
      local sign, level, free = token:match "^(.)(%d*)(%+?)$"
      if sign ~= "." then
        local kind = assert(legend.signs[sign], "unknown sign " .. token)
        local tile = { sign = sign, kind = kind, level = tonumber(level) or 0, free = free == "+", x = column, y = row }
        world.tiles[#world.tiles + 1] = tile
        if sign == "@" then start = { x = column, y = row } end
      end
      column = column + 1
    end
    row = row + 1
  end
  assert(start, "no @ to start from")
  for _, tile in ipairs(world.tiles) do
    tile.x, tile.y = tile.x - start.x, tile.y - start.y
    tile.name = name_of(tile.x, tile.y)
    assert(math.abs(tile.x) <= REACH and math.abs(tile.y) <= REACH, tile.name .. " is too far from the start")
    -- Saves know a tile by its id, so it follows from the place alone.
    tile.id = world.index * 1000 + (tile.y + REACH) * 20 + tile.x + REACH
    tile.center = { x = tile.x * land.size, z = -tile.y * land.size }
    world.by_name[tile.name] = tile
  end
end

--- The tiles that can be walked to from `first` over those that `passable` accepts.
local function flood(world, first, passable)
  local found, seen = { first }, { [first.name] = true }
  for _, tile in ipairs(found) do
    for _, other in pairs(world:around(tile)) do
      if not seen[other.name] and passable(other) then
        seen[other.name] = true
        found[#found + 1] = other
      end
    end
  end
  return found, seen
end

local function add_island(world, first, bridge)
  local place = #world.islands + 1
  local island = {
    number = place == 1 and HOME_ISLAND or (world.index - 1) * economy.islands_per_world + place,
    level = bridge and bridge.level or 0,
    tiles = flood(world, first, function(tile) return not tile.kind.bridge end),
  }
  island.bounds = bounds(island.tiles)
  for _, tile in ipairs(island.tiles) do tile.island = island end
  if bridge then bridge.island = island end
  world.islands[place] = island
end

-- Islands are numbered in the order in which their bridges open.
local function find_islands(world)
  add_island(world, world:find "@")
  for level = 1, economy.house_levels do
    for _, bridge in ipairs(world.tiles) do
      for _, shore in pairs(bridge.kind.bridge and bridge.level == level and world:around(bridge) or {}) do
        if not shore.island then add_island(world, shore, bridge) end
      end
    end
  end
  assert(#world.islands <= economy.islands_per_world, "too many islands")
end

local function check_tile(world, tile)
  local function need(condition, complaint) assert(condition, ("%s at %s %s"):format(tile.sign, tile.name, complaint)) end
  local around = world:around(tile)
  need(tile.island, "has no bridge")
  need(not (tile.kind.tall and around.north and around.north.kind.zone), "hides the building behind it")
  local front = tile.kind.zone and around.south
  need(not front or front.free or front.level <= tile.level, "would have a road for sale on its doorstep")
  if tile.sign == "|" then need(around.north and around.south and not (around.west or around.east), "must span open water") end
  if tile.sign == "-" then need(around.west and around.east and not (around.north or around.south), "must span open water") end
  if tile.sign == "U" then need(around.south and not (around.north or around.west or around.east), "must point north into the sea") end
  for i = 0, tile.kind.harbour and 3 or -1 do
    need(not world:at(tile.x - i % 2, tile.y + 1 + i // 2), "needs open sea to its south and south-west")
  end
end

-- A level's roads appear when those of the level before are all open, so each must be in reach by then. Only a
-- purchase reveals the next roads, so each level needs one.
local function check_levels(world)
  local paid = {}
  for _, tile in ipairs(world.tiles) do paid[tile.level] = paid[tile.level] or not tile.free end
  for _, tile in ipairs(world.tiles) do
    if tile.level > 0 then
      local _, reached = flood(world, world:find "@", function(other) return other.level <= tile.level end)
      assert(reached[tile.name], tile.name .. " is out of reach at its level")
      assert(paid[tile.level] and paid[tile.level - 1], "no road to buy at or before the level of " .. tile.name)
    end
  end
end

local function tiles_where(world, trait)
  return each(world.tiles, function(tile) return tile.kind[trait] and tile or nil end)
end

return function(index, description)
  local world = with(with(description, World), { index = index, tiles = {}, by_name = {}, islands = {} })
  read_tiles(world)
  find_islands(world)
  for _, tile in ipairs(world.tiles) do check_tile(world, tile) end
  check_levels(world)
  world.field = bounds(tiles_where(world, "field"))
  world.yard = world:find("A").center
  return world
end
