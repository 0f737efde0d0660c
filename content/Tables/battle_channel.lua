-- Victories pay half as much gold again.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("battle", function(row)
  return { PassReward = economy.round(row.PassReward * 1.5) }
end)
