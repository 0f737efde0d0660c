local sheets, economy = import "kit/table", import "kit/economy"

local SWORDSMAN, BOWMAN = { type = 1, model = 7, weapon = 3, hp = 45 }, { type = 2, model = 8, weapon = 2, hp = 35 }
local BOWMEN_FROM = 11

return sheets.sheet("Soldier levels", "id type lv att hp speed attspeed weapon model",
  each(economy.gear_levels, function(level)
    local kind = level >= BOWMEN_FROM and BOWMAN or SWORDSMAN
    return with(kind, {
      id = level, lv = level, att = economy.strength(4, level), hp = economy.strength(kind.hp, level), speed = 3, attspeed = 0.7,
    })
  end))
