-- Output is multiplied by the world's rate but the price is not, so later worlds race through the first levels.
local sheets, economy = import "kit/table", import "kit/economy"

local LEVELS, MINUTES_TO_FILL = 26, 8

return sheets.sheet("Levels of the mining machine", "id lv upgradeCostGold miningEfficiency capacity",
  each(LEVELS, function(level)
    local output = economy.mine_output(60, level)
    return {
      id = level, lv = level, upgradeCostGold = economy.grow(10, 1.75, level),
      miningEfficiency = output, capacity = output * MINUTES_TO_FILL,
    }
  end))
