-- Roads cost a fifth less.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("map", function(row)
  return row.cost > 0 and { cost = economy.round(row.cost * 0.8) }
end)
