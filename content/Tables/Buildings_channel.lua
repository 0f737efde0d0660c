-- The sites after the house cost a quarter more.
local sheets, economy = import "kit/table", import "kit/economy"

local rows, columns = sheets.rows "Buildings"
rows = each(rows, function(row) return with(row, { Rock = row.priorityID > 1 and row.Rock > 0 and economy.round(row.Rock * 1.25) or nil }) end)

-- This cohort marks a row as built when its first lair has become a mine. It is no link of the chain.
rows[#rows + 1] = { id = 100, worldId = 1, name = "HomeMonster", priorityID = 0, HomeLv = 0, Rock = 0, Fight = 0 }

return sheets.sheet("A cohort's Buildings", columns, rows)
