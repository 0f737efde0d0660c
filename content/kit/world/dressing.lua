-- Chooses a tile's plants and paths. Tall things keep to its back and its lasting coasts, where they hide no zone and
-- block no lane.
local m = import "kit/model"

local HEADINGS = { north = 0, east = 90, south = 180, west = 270 }
local PATH_MIDDLE = 1.5  -- A piece of path leads from the middle of a tile to its edge.

return function(world, tile)
  local kind, around, roll, list = tile.kind, world:around(tile), m.dice(tile.id), {}
  if kind.deck then return list end

  local function pick(count) return 1 + math.floor(roll(0, count)) end
  local function put(name, x, z, heading, scale)
    list[#list + 1] = { world.theme .. "/" .. name, x, z, heading = heading or roll(-40, 40), scale = scale }
  end
  local function tree(x, z, scale) put("tree" .. (roll(0, 1) < 0.2 and 3 or pick(2)), x, z, nil, scale * roll(0.88, 1.1)) end
  local function small(x, z) put(({ "flowers", "mushrooms", "flowers", "pebbles" })[pick(4)], x, z) end
  local function coast(side) return not around[side] end

  local function paths()
    for side, other in pairs(around) do
      if other.kind.walk or other.kind.harbour or side == "north" and other.kind.zone or tile.sign == "p" and other.kind.rocks then
        local angle = math.rad(HEADINGS[side])
        put("path", math.sin(angle) * PATH_MIDDLE, math.cos(angle) * PATH_MIDDLE, HEADINGS[side])
      end
    end
  end

  local function fences()
    for side, heading in pairs(HEADINGS) do
      local angle = math.rad(heading)
      if coast(side) then put("fence", math.sin(angle) * 2.75, math.cos(angle) * 2.75, heading) end
    end
  end

  put("scatter" .. pick(4), 0, 0, 90 * pick(4))
  if kind.field then
    put("clearing", roll(-0.8, 0.8), roll(-0.8, 0.8), roll(0, 360))
    fences()
    return list
  end
  if kind.walk then paths() end
  if kind.yard or kind.harbour then return list end

  local lean = roll(0, 1) < 0.5 and -1 or 1  -- The side that gets the tile's tree.
  if coast "west" ~= coast "east" then lean = coast "west" and -1 or 1 end
  local keep_low = around.north and (around.north.kind.field or around.north.kind.deck or around.north.kind.zone)

  if kind.grove then
    put("grove" .. pick(3), 0.4 * lean, 0.3)
    put("boulder", -1.7 * lean, -1.3, nil, 0.7)
    small(1.4 * lean, -1.7)
  elseif kind.tall then
    for side = -1, 1, 2 do
      -- Nobody fits between the building and such a tree, so land behind it needs one side free.
      local by_the_sea = coast(side < 0 and "west" or "east") and side == lean
      if coast "north" or by_the_sea then tree(2.25 * side, 2.1, 0.8) elseif tile.sign == "H" then put("bush", 2.25 * side, 2.1) end
    end
    small(2.2 * lean, -1.6)
  elseif tile.sign == "@" then
    put("flowers", -1.7, 1.7)
  elseif tile.sign == "R" then
    tree(1.9, 1.9, 0.9)
    put("bush", -2, -2)
  else
    if keep_low then put("bush", 2.1 * lean, 2.05) else tree(2.1 * lean, 2.05, 0.95) end
    if coast "north" then tree(-1.7 * lean, 2.25, 0.8) elseif kind.walk then put("bush", -1.9 * lean, 1.9) end
    if coast(lean < 0 and "west" or "east") then put("bush", 2.2 * lean, -1.2) else small(-1.9 * lean, -1.8) end
  end
  if coast "south" and not kind.zone then put("fence", roll(-0.5, 0.5), -2.75, 0) end
  return list
end
