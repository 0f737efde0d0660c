-- The tiles of every world's drawing. A house level's roads are one stage, and share what that level may spend on roads.
local sheets, economy, worlds = import "kit/table", import "kit/economy", import "kit/worlds"

local BRIDGE_WEIGHT = 2  -- In roads.
local LEAST_PRICE = 6    -- So that the first roads take a sale at the shop, not just the starting gold.
local GRADES_AHEAD = 2   -- Of an outer island's rocks, over the house level that opens it.

local function weight(tile)
  if tile.level == 0 or tile.free then return 0 end
  return tile.kind.bridge and BRIDGE_WEIGHT or 1
end

local function price(world, tile)
  if weight(tile) == 0 then return 0 end
  local total = 0
  for _, other in ipairs(world.tiles) do total = total + (other.level == tile.level and weight(other) or 0) end
  local minutes = economy.minutes(world.index, tile.level) * economy.share.roads
  return math.max(LEAST_PRICE, economy.gold(world.index, tile.level, minutes * weight(tile) / total))
end

-- At home it is 0, and the rocks follow the house.
local function rock_grade(tile)
  if tile.island.level == 0 then return 0 end
  return math.min(math.max(tile.island.level, tile.level) + GRADES_AHEAD, #economy.chunk_value)
end

local rows = {}
for _, world in ipairs(worlds) do
  for _, tile in ipairs(world.tiles) do
    rows[#rows + 1] = {
      id = tile.id, worldId = world.index, mapX = tile.x, mapY = tile.y, unlockLevel = tile.level, lv = tile.level,
      cost = price(world, tile), rock_lv = rock_grade(tile), island = tile.island.number, rock_type = 0,
    }
  end
end

return sheets.sheet("Tiles", "id worldId mapX mapY unlockLevel cost lv rock_lv island rock_type", rows)
