-- Barracks have the level of the player's weapon.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Barracks levels", "id lv dogfaceid gold hp create capacity",
  each((sheets.rows "dogface_level"), function(soldier)
    local level = soldier.lv
    return {
      id = level, lv = soldier.id, dogfaceid = soldier.type, gold = economy.gear_price(level, economy.share.armour),
      hp = economy.strength(300, level), create = 8 - 0.15 * (level - 1), capacity = 2 + level // 8,
    }
  end))
