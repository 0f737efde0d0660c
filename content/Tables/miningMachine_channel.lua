-- The machine stores twice as much.
local sheets = import "kit/table"

return sheets.variant("miningMachine", function(row)
  return { capacity = row.capacity * 2 }
end)
