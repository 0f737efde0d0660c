-- Writes a world's layout files: the header "mapArray", and "mapData0" and onward for its columns.
local legend, dress, land = import "kit/world/legend", import "kit/world/dressing", import "kit/shapes/land"
local stage = import "kit/stage"

local GRID = 21
local MIDDLE = GRID // 2
local LONGEST_LIST = 10  -- An object's place in its list is one digit of its saved keys.

local function entry(tile, thing)
  local half_turn, scale = math.rad(thing.heading or 0) / 2, thing.scale or 1
  return ('{"resPath":"%s","pos":{"x":%.3f,"y":%g,"z":%.3f},"rot":{"x":0,"y":%.6f,"z":0,"w":%.6f},"scale":{"x":%.2f,"y":%.2f,"z":%.2f}}')
    :format(thing[1], tile.center.x + (thing[2] or 0), stage.ground, tile.center.z + (thing[3] or 0),
      math.sin(half_turn), math.cos(half_turn), scale, scale, scale)
end

local function list(tile, things)
  assert(#things <= LONGEST_LIST, "too much stands on " .. tile.name)
  return "[" .. table.concat(each(things, function(thing) return entry(tile, thing) end), ",") .. "]"
end

local function objects(world, tile)
  return each(tile.kind.things or {}, function(thing)
    local template = thing[1] == "mine" and world.mine or thing[1]
    return { template, thing[2], thing[3] }
  end)
end

local function record(world, tile)
  return ('{"MapNumber":"%s","roadData":%s,"objData":%s,"otherObjData":%s}'):format(tile.name,
    entry(tile, { tile.kind.deck or world.theme .. "/road" }), list(tile, objects(world, tile)), list(tile, dress(world, tile)))
end

-- The sea beside the land has records too: a wall stands only toward a tile that exists.
local function column(world, x)
  local records = {}
  for y = -MIDDLE, MIDDLE do
    local tile = world:at(x, y)
    if tile then
      records[#records + 1] = record(world, tile)
    elseif world:at(x - 1, y) or world:at(x + 1, y) or world:at(x, y - 1) or world:at(x, y + 1) then
      records[#records + 1] = ('{"MapNumber":"%d_%d"}'):format(x, y)
    end
  end
  return '{"mapPointDatas":[' .. table.concat(records, ",\n") .. "]}"
end

return function(index)
  local world = import("kit/worlds")[index]
  local files = {
    mapArray = ('{"数组个数":{"x":%d,"y":%d},"地图长宽":{"x":%g,"y":%g}}'):format(GRID, GRID, land.size, land.size),
  }
  for number = 0, GRID - 1 do files["mapData" .. number] = column(world, number - MIDDLE) end
  return files
end
