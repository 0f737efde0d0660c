-- The island zones that buildings carry. One template stands in every world, so it has a child for each place.
local worlds = import "kit/worlds"
local zones = {}

local HEIGHT = 6
local LANE = -2.3  -- From the middle of a tile to the free ground in front of what stands on it.

local function box(tile)
  local area = tile.island.bounds
  return BoxCollider {
    trigger = true, center = { area.x - tile.center.x, 0, area.z - tile.center.z }, size = { area.width, HEIGHT, area.depth },
  }
end

-- A spot of free ground on each tile of the island that is open as soon as `tile` is, the nearest first.
local function points(tile)
  local spots = {}
  for _, other in ipairs(tile.island.tiles) do
    if other.level <= tile.level then
      local x, z = other.center.x - tile.center.x, other.center.z - tile.center.z + (other.sign == "p" and 0 or LANE)
      spots[#spots + 1] = { x = x, z = z, rank = x * x + z * z + #spots / 1000 }
    end
  end
  table.sort(spots, function(a, b) return a.rank < b.rank end)
  return each(math.min(#spots, 6), function(i) return object("Point" .. i) { position = { spots[i].x, 0, spots[i].z } } end)
end

--- For the house: the home island of each world, in order.
function zones.homes()
  return each(worlds, function(world) return object("World" .. world.index) { box(world:find "H") } end)
end

--- For the lair and the new mine: "WORLD_ISLAND" for each of their islands, switched off, with a trigger round the
--- island and up to six points on the ground as its children. `extra` goes on each zone.
function zones.outposts(extra)
  local list = {}
  for _, world in ipairs(worlds) do
    for _, tile in ipairs(world.tiles) do
      if tile.sign == "L" or tile.sign == "N" then
        list[#list + 1] = object(world.index .. "_" .. tile.island.number) { active = false, box(tile), extra, points(tile) }
      end
    end
  end
  return list
end

return zones
