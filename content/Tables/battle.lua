local sheets, economy = import "kit/table", import "kit/economy"

local GRUNT, ARCHER, SPLITTER, BRUTE, BOSS = 1, 2, 3, 4, 5
local MAPS, FIRST_WAVE_SECONDS, WAVE_SECONDS = 3, 30, 15
local REWARD_MINUTES = 0.5   -- Of mining: in ore, again in gold, and about as much in coins.
local COINS_IN_A_REWARD = 30  -- A monster drops about two coins.
local SECOND_KIND = { ARCHER, SPLITTER, BRUTE }  -- Joining from battles 2, 3 and 4.

--- Groups of kind, level, number and spawn point. The first wave's first group also raids the home island.
local function wave(level, index, is_last)
  local side = (index - 1) % 2 + 1
  local groups = { { GRUNT, level, math.min(1 + index, 3) + level // 8, side } }
  if index > 1 and level > 1 then
    local kind = SECOND_KIND[(level + index) % math.min(level - 1, #SECOND_KIND) + 1]
    groups[2] = { kind, level, 1 + level // 10, 3 - side }
  end
  if is_last and level % 5 == 0 then groups[#groups + 1] = { BOSS, level, 1, side } end
  return sheets.lists(groups)
end

local function battle(level)
  -- The game multiplies rewards by the world's rate. The first three battles all wait for the dock.
  local income = economy.base_income(economy.stage_of(math.max(level, 3))) * REWARD_MINUTES * math.min(level + 3, 6) / 6
  local row = {
    id = level, levelName = "Battle" .. (level - 1) % MAPS + 1,
    PassReward = economy.round(income / economy.ore_per_gold), PassReward1 = 3 + level // 2, PassReward2 = economy.round(income),
  }
  row.coin = economy.round(row.PassReward / COINS_IN_A_REWARD)
  local waves, times = math.min(2 + level // 3, 6), {}
  for index = 1, waves do
    times[index] = FIRST_WAVE_SECONDS + WAVE_SECONDS * (index - 1)
    row["MonsterNum" .. index] = wave(level, index, index == waves)
  end
  row.num = sheets.list(times, ",")
  return row
end

return sheets.sheet("Battle levels",
  "id levelName coin PassReward PassReward1 PassReward2 num MonsterNum1 MonsterNum2 MonsterNum3 MonsterNum4 MonsterNum5 MonsterNum6",
  each(economy.gear_levels, battle))
