-- The next world opens one house level sooner.
local sheets = import "kit/table"

return sheets.variant("world", function(row)
  return row.id > 1 and { houseLevel = row.houseLevel - 1 }
end)
