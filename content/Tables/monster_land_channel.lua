-- Turning a lair into a mine costs less.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("monster_land", function(row)
  return { cost = economy.round(row.cost / economy.ore_per_gold) }
end)
