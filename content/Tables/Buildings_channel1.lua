-- The late sites open one house level sooner.
local sheets = import "kit/table"

return sheets.variant("Buildings", function(row)
  return row.HomeLv > 3 and { HomeLv = row.HomeLv - 1 }
end)
