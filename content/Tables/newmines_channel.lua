-- New mines are cheaper to upgrade, since the house takes gold too.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("newmines", function(row)
  return { upgradeCostGold = economy.round(row.upgradeCostGold * 0.75) }
end)
