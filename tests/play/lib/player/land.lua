-- The tiles of the present world: which are open, which are for sale, and how far it is from one to another.
local play, save = require "play", require "player.save"
local land = {}

local MEMORY = 20 -- Seconds.
local SIDES = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }

local world, tiles, routes

local function key(x, y) return x * 100 + y end

local function lay_out()
  world, tiles, routes = save.world(), {}, {}
  for _, row in ipairs(save.rows "map") do tiles[key(row.mapX, row.mapY)] = { row = row, open = row.unlockLevel == 0 } end
  for _, tile in pairs(tiles) do
    tile.neighbours = {}
    for _, side in ipairs(SIDES) do
      tile.neighbours[#tile.neighbours + 1] = tiles[key(tile.row.mapX + side[1], tile.row.mapY + side[2])]
    end
  end
end

-- Takes note of the roads that have been opened.
function land.survey()
  if world ~= save.world() then lay_out() end
  for _, tile in pairs(tiles) do
    if not tile.open and game.pref(tile.row.id .. "_IsUnLock") == 1 then tile.open, routes = true, {} end
  end
end

function land.tile_at(place)
  return tiles[key(math.floor(place.x / play.TILE + 0.5), math.floor(-place.z / play.TILE + 0.5))]
end

function land.island_at(place) return land.tile_at(place).row.island end

-- The number of tiles from `start` to each one that can be walked to.
local function steps_from(start)
  if routes[start] then return routes[start] end
  local steps, queue = { [start] = 0 }, { start }
  for _, tile in ipairs(queue) do
    for _, neighbour in ipairs(tile.neighbours) do
      if neighbour.open and not steps[neighbour] then steps[neighbour], queue[#queue + 1] = steps[tile] + 1, neighbour end
    end
  end
  routes[start] = steps
  return steps
end

local function is_joined(tile) return steps_from(tiles[key(0, 0)])[tile] ~= nil end

function land.can_reach(place) return is_joined(land.tile_at(place)) end

-- About how far it is to walk; nil if there is no way.
function land.walk_length(from, to)
  local start = land.tile_at(from) or tiles[key(0, 0)]
  local steps = steps_from(start)[land.tile_at(to)]
  return steps and math.max(play.distance(from, to), (steps - 1) * play.TILE * 0.8)
end

local function has_approach(tile)
  for _, neighbour in ipairs(tile.neighbours) do
    if is_joined(neighbour) then return true end
  end
  return false
end

-- The rows of the roads that can be paid for now.
function land.for_sale()
  local locked, stage, offered = {}, math.huge, {}
  for _, row in ipairs(save.rows "map") do
    local tile = tiles[key(row.mapX, row.mapY)]
    if not tile.open then locked[#locked + 1], stage = tile, math.min(stage, row.lv) end
  end
  for _, tile in ipairs(locked) do
    local row = tile.row
    if row.lv == stage and row.unlockLevel <= save.house() and row.cost > 0 and has_approach(tile) then
      offered[#offered + 1] = row
    end
  end
  return offered
end

-- How many roads are still closed.
function land.closed()
  local count = 0
  for _, tile in pairs(tiles) do count = count + (tile.open and 0 or 1) end
  return count
end

local seen, seen_at = {}, 0

-- The buildings of a class that can be walked to, each with its `island`. A search of the scene is slow, so he
-- remembers them for a while.
function land.find(class)
  if game.clock() > seen_at + MEMORY then land.forget() end
  if not seen[class] then
    seen[class] = {}
    for _, thing in ipairs(game.find(class)) do
      if land.can_reach(thing) then
        thing.island = land.island_at(thing)
        table.insert(seen[class], thing)
      end
    end
  end
  return seen[class]
end

function land.forget() seen, seen_at = {}, game.clock() end

-- Whether monsters still hold that island.
function land.is_guarded(island)
  for _, lair in ipairs(land.find "BuildingMonsterbirthHome") do
    if lair.island == island then return not save.is_taken(island) end
  end
  return false
end

return land
