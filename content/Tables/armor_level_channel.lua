-- Armour costs a quarter more.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.variant("armor_level", function(row)
  return { coin = economy.round(row.coin * 1.25) }
end)
