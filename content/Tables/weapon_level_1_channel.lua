-- The weapon's rate is added to a chunk, not multiplied in, so it is set to give the same chunk at the expected stage.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("weapon_level_1", function(row)
  local _, house = economy.stage_of(row.level)
  return { stoneRate = math.max(1, economy.chunk_value[house] * (row.stoneRate - 1)) }
end)
