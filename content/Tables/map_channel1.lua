-- Roads cost a fifth more.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("map", function(row)
  return row.cost > 0 and { cost = economy.round(row.cost * 1.2) }
end)
