local sheets, economy = import "kit/table", import "kit/economy"

local GAIN = 0.05  -- Of the body armour's hit points, with each level.

return sheets.sheet("Island armour levels", "level id name coin showRate hpRate model icon",
  each(economy.gear_levels, function(level)
    local material = (level - 1) // 4 + 1  -- Four suits share a material, and its name and icon.
    return {
      level = level, id = 1, name = "armor_name" .. material, icon = material,
      coin = 4 + 3 * level,  -- Gems.
      showRate = GAIN, hpRate = 1 + GAIN * (level - 1),
      model = level > 1 and level or 0,
    }
  end))
