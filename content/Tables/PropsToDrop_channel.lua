-- The super pickaxe drops twice as often.
local sheets = import "kit/table"

return sheets.variant("PropsToDrop", function(row)
  return row.id == 2 and { fall = row.fall * 2 }
end)
