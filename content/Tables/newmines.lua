-- Every island has rows, so a mine or a lair may stand on any of them.
local sheets, economy = import "kit/table", import "kit/economy"

local LEVELS, MINUTES_TO_FILL = 10, 15
local SHARE_OF_INCOME = 0.1  -- What a new mine yields at level 1, against mining by hand.

--- The home island is there from the start, but its mine is not.
local function home_mine_level()
  for _, site in ipairs(sheets.rows "Buildings") do
    if site.worldId == 1 and site.name == "newmines" then return site.HomeLv end
  end
end

return sheets.sheet("Levels of the new mines",
  "id landid lv upgradeCostGold capacity stoneValue minerInfo minerValue newminesRock",
  sheets.grid(economy.worlds * economy.islands_per_world, LEVELS, function(island, level)
    local world, house = economy.island_stage(island)
    if island == 1 then house = home_mine_level() end
    local output = economy.grow(economy.base_income(world, house) * SHARE_OF_INCOME, 1.3, level)
    return {
      landid = island, lv = level,
      upgradeCostGold = economy.grow(economy.gold(world, house, 0.3), 1.6, level),
      newminesRock = output, capacity = output * MINUTES_TO_FILL,
      stoneValue = level + output // 40,
      minerInfo = "1,2,3", minerValue = sheets.list({ 0, 10 * world, 25 * world }, ","),
    }
  end))
