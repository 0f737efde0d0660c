-- The sites after the house cost a quarter more.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("Buildings", function(row)
  return row.priorityID > 1 and { Rock = economy.round(row.Rock * 1.25) }
end)
