-- Towers have the level of the player's weapon.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Tower levels", "id lv Gold hp att",
  each(economy.gear_levels, function(level)
    return {
      id = level, lv = level, Gold = economy.gear_price(level, economy.share.armour),
      hp = economy.strength(200, level), att = economy.strength(7, level),
    }
  end))
