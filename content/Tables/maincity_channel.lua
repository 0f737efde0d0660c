-- The house is paid for in gold.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("maincity", function(row)
  return {
    UpgradeRequiresOre = row.UpgradeRequiresOre // economy.ore_per_gold,
    AdvertisingForOre = row.lv < economy.house_levels and row.AdvertisingForOre // economy.ore_per_gold or nil,
  }
end)
