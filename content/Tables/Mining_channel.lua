-- Rocks rise again sooner.
local sheets = import "kit/table"

return sheets.variant("Mining", function(row)
  return { RebirthTime = row.RebirthTime - 2 }
end)
