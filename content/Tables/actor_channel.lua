-- The player walks faster.
local sheets = import "kit/table"

return sheets.variant("actor", function(row)
  return { speed = row.speed + 1 }
end)
