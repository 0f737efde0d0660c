-- The pace of the game. Prices are stated in minutes of mining, so they follow when an income changes.
local sheets = import "kit/table"
local economy = {}

economy.worlds = 3
economy.house_levels = 10      -- In each world.
economy.islands_per_world = 6  -- Islands are numbered on through the worlds: 1 to 6, 7 to 12, 13 to 18.

--- Ore in one chunk, by rock grade. Rocks are mostly of the house level's grade.
economy.chunk_value = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14 }
--- What the weapon multiplies that by, by weapon level.
economy.weapon_rate = { 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 22, 26, 30, 36, 44, 54, 66, 80, 100 }
economy.gear_levels = #economy.weapon_rate

economy.chunks_a_minute = 170  -- About eleven rocks, with time to walk, pour and sell.

--- By world and house level: the weapon level that a player is expected to have. A new world starts from the poorest
--- rocks again, so its first levels cannot pay for new gear.
local GEAR = {
  { 1, 2, 3, 4, 5, 5, 6, 7, 8, 8 },
  { 8, 8, 8, 9, 10, 11, 12, 13, 14, 14 },
  { 14, 14, 14, 15, 16, 17, 18, 19, 20, 20 },
}
--- The same: the minutes of mining that the level's purchases are meant to take. Battles and errands come on top.
local MINUTES = {
  { 1.8, 2.2, 3, 3.5, 4, 4.5, 4.5, 4.5, 5, 5 },
  { 2.5, 3, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7 },
  { 3, 4, 5, 6, 7, 7.5, 8, 8.5, 9, 9 },
}
--- From this house level on, a player is expected to own the weapon of the world's caged merchant.
local MERCHANT_LEVEL = 9
--- How each house level's ore is meant to be spent; the rest goes into buildings and mines.
economy.share = { house = 0.5, weapon = 0.3, roads = 0.3, armour = 0.1 }

local globals, revenue, merchants = {}, {}, sheets.rows "weapon_businessman"
for _, row in ipairs(sheets.rows "Global") do globals[row.name] = row.value end
for i, row in ipairs(sheets.rows "world") do revenue[i] = (revenue[i - 1] or 1) * row.baseRevenueRate end
economy.ore_per_gold = globals.RockShopRock / globals.RockShopGold

--- A whole number with two significant digits.
function economy.round(value)
  local step = 1
  while value >= step * 100 do step = step * 10 end
  return math.max(1, math.floor(value / step + 0.5) * step)
end

--- `first` at level 1, and `factor` times as much with each level.
function economy.grow(first, factor, level)
  return economy.round(first * factor ^ (level - 1))
end

--- The weapon level that a player is expected to have at a house level.
function economy.gear_level(world, house)
  return GEAR[world][house]
end

--- The world and the house level at which a player is expected to reach a weapon level.
function economy.stage_of(gear_level)
  for world = 1, economy.worlds do
    for house = 1, economy.house_levels do
      if economy.gear_level(world, house) >= gear_level then return world, house end
    end
  end
end

--- The world of an island, and the house level at which a player is expected to reach it.
function economy.island_stage(island)
  local place = (island - 1) % economy.islands_per_world
  return (island - 1) // economy.islands_per_world + 1, 1 + place * economy.house_levels // economy.islands_per_world
end

--- Ore a minute at a house level, before the world's revenue rate and a merchant's weapon.
function economy.base_income(world, house)
  return economy.chunks_a_minute * economy.chunk_value[house] * economy.weapon_rate[economy.gear_level(world, house)]
end

local function merchant_rate(world, house)
  local weapon = merchants[house >= MERCHANT_LEVEL and world or world - 1]
  return weapon and weapon.stoneRate or 1
end

--- The ore, or the gold, that takes so many minutes to earn at a house level.
function economy.ore(world, house, minutes)
  return economy.round(economy.base_income(world, house) * merchant_rate(world, house) * revenue[world] * minutes)
end

function economy.gold(world, house, minutes)
  return economy.ore(world, house, minutes / economy.ore_per_gold)
end

--- The minutes that a house level is meant to last.
function economy.minutes(world, house)
  return MINUTES[world][house]
end

--- Gold for the step up from a weapon or armour level, given that gear's share.
function economy.gear_price(level, share)
  local world, house = economy.stage_of(math.min(level + 1, economy.gear_levels))
  local price = economy.gold(world, house, economy.minutes(world, house) * share)
  -- Gear carries over from world to world, and must not get cheaper.
  return level > 1 and math.max(price, economy.round(economy.gear_price(level - 1, share) * 1.3)) or price
end

--- Ore a minute of a mine. Its ticks pay whole ore, so any rate between these steps would promise more than it gives.
function economy.mine_output(first, level)
  local before = level > 1 and economy.mine_output(first, level - 1) or 0
  local wanted = math.max(economy.grow(first, 1.35, level), before + 1)
  local step = wanted <= 600 and 60 or 600
  return math.max(wanted // step, before // step + 1) * step
end

--- A fight is even when the monsters have the player's gear level: all damage and all hit points grow alike.
function economy.strength(first, level)
  return economy.grow(first, 1.25, level)
end

return economy
