local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Weapon levels", "level weaponid coin attack model scale stoneScale stoneRate knapsack",
  each(economy.gear_levels, function(level)
    return {
      level = level, weaponid = 1, model = "pickaxe" .. level,
      -- A new smithy comes with the price of an armour, and the tutorial has that spent on the first weapon.
      coin = economy.gear_price(level, level == 1 and economy.share.armour or economy.share.weapon),
      attack = economy.strength(10, level),
      stoneRate = economy.weapon_rate[level],
      scale = 1 + 0.02 * (level - 1), stoneScale = 1.6 + 0.03 * (level - 1),
      knapsack = level - 1,
    }
  end))
