local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Body armour levels", "level id coin hp",
  each(economy.gear_levels, function(level)
    return { level = level, id = 1, coin = economy.gear_price(level, economy.share.armour), hp = economy.strength(150, level) }
  end))
