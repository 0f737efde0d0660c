local sheets, economy = import "kit/table", import "kit/economy"

local function grade_odds(level)
  if level == 1 then return { { 1, 85 }, { 2, 15 } } end
  local odds = { { level - 1, 25 }, { level, 55 }, { level + 1, 20 } }
  if level == economy.house_levels then odds[#odds + 1] = { level + 2, 10 } end
  return odds
end

--- Ore to leave a level.
local function price(world, level)
  return economy.ore(world, level, economy.minutes(world, level) * economy.share.house)
end

return sheets.sheet("House levels", "id worldId lv UpgradeRequiresOre AdvertisingForOre RareOreGrade WeightValue",
  sheets.grid(economy.worlds, economy.house_levels, function(world, level)
    local is_top = level == economy.house_levels
    return {
      worldId = world, lv = level,
      UpgradeRequiresOre = level > 1 and price(world, level - 1) or 0,  -- Level 1 is priced in "Buildings".
      -- What is still to pay after an ad; at the top, the ad's gift.
      AdvertisingForOre = is_top and economy.ore(world, level, 2) or economy.round(price(world, level) / 2),
      RareOreGrade = level // 3,
      WeightValue = sheets.lists(grade_odds(level)),
    }
  end))
