-- The house is paid for in gold. This cohort's weapons add to a chunk, which makes a new world's poor rocks richer.
local sheets, economy = import "kit/table", import "kit/economy"

local MARKUP = { 1, 1.3, 1.8 }  -- By world.

return sheets.variant("maincity", function(row)
  local function in_gold(ore) return ore > 0 and economy.round(ore * MARKUP[row.worldId] / economy.ore_per_gold) or 0 end
  return {
    UpgradeRequiresOre = in_gold(row.UpgradeRequiresOre),
    AdvertisingForOre = row.lv < economy.house_levels and in_gold(row.AdvertisingForOre) or nil,
  }
end)
