-- What a player knows of his game: the saved values, and the tables of his cohort. It only reads.
local play = require "play"
local save = {}

local function number(key, default) return tonumber(game.pref(key)) or default or 0 end
local function flag(key) return game.pref(key) == 1 end

-- Tables.

local tables = {}

local function cohort_variant(name)
  for _, cohort in ipairs(play.rows "Channel") do
    if cohort.Name == save.cohort() then return ("," .. cohort.table):match("," .. name .. ";([^,]+)") end
  end
end

-- The rows that the game uses; of a table with rows for each world, those of this one.
function save.rows(name)
  local key = name .. save.world()
  if not tables[key] then
    tables[key] = {}
    for _, row in ipairs(play.rows(cohort_variant(name) or name)) do
      if (row.worldId or save.world()) == save.world() then table.insert(tables[key], row) end
    end
  end
  return tables[key]
end

-- The first row that has all these cells.
function save.row(name, cells)
  for _, row in ipairs(save.rows(name)) do
    local matches = true
    for column, value in pairs(cells) do matches = matches and row[column] == value end
    if matches then return row end
  end
end

function save.global(name) return save.row("Global", { name = name }).value end
function save.ore_per_gold() return save.global "RockShopRock" / save.global "RockShopGold" end

-- What this world multiplies all earnings by.
function save.revenue()
  local rate = 1
  for world = 1, save.world() do rate = rate * save.rows("world")[world].baseRevenueRate end
  return rate
end

-- Progress.

function save.cohort() return game.pref "OtherChannel" end
function save.pays_house_in_gold() return save.cohort() == "2.0.6theim" end
function save.world() return number("currentWorldIndex", 1) end
function save.is_new() return game.pref "FirstEnterGame" == nil end

-- Most keys carry the world's number only from the second world on.
function save.suffix() return save.world() > 1 and save.world() or "" end

function save.house() return number(save.suffix() .. "mainCityData_LV") end
function save.pile_waits() return flag "BuildingHomeStoneisNeedShow" end
function save.ore() return number(save.pile_waits() and "battleTotalOrc" or "TotalOrc") end
function save.gold() return number "TotalGold" end
function save.gems() return number "TotalGemstone" end
function save.weapon() return number("WeaponData_LV", 1) end
function save.forged_weapon() return number("DropWeaponLevel" .. save.world()) end
function save.armour() return number("CorseletData_LV", 1) end
function save.island_armour() return number("CorseletData_LV_Island", 1) end
function save.battle() return number("BattleMangerLevel", 1) end
function save.entries() return number("CurrentEnterBattleCount" .. save.world(), 3) end

function save.is_built(name)
  local site = save.row("Buildings", { name = name })
  return site ~= nil and flag(site.id .. "_BuildUnLock" .. save.world())
end

function save.is_taken(island) return flag(island .. "_IsCaveUnLock") end
function save.is_converted(island) return flag(island .. "_IsCaveChangeUnLock") end
function save.has_new_mine(island) return flag("newinesbool" .. save.suffix() .. island) end
function save.new_mine_level(island) return number("BuildingNewines_lv" .. island, 1) end
function save.new_mine_store(island) return number("BuildingNewinesKonf_Num" .. island) end
function save.miners(island) return number(island .. "_LandMinerCount") end
function save.mine_pot() return number("MineRock_Num" .. save.suffix()) end
function save.is_freed(merchant) return flag(merchant .. "_IsWeaponBusinessmanDataUnLock") end
function save.is_bought(merchant) return flag(merchant .. "_IsBuyedUnLock") end

local drilled = {}

-- Whether a block of this world's field is gone, or was earlier in this run.
function save.has_drilled()
  local world = save.world()
  for key, value in pairs(drilled[world] and {} or game.prefs()) do
    if value == 0 and key:find("^%d+BuildingBlock" .. world .. "$") then drilled[world] = true end
  end
  return drilled[world]
end

function save.task_is_done()
  return flag "Mysterious_End" and number "mMysterious_UIGoldNum" >= math.max(number "mMysterious_UIGold", 1)
end

-- The last moment that the save knows of, or nil.
function save.latest_time()
  local latest
  for key, value in pairs(game.prefs()) do
    local time = key:lower():find "time" and math.tointeger(tonumber(value))
    if time and time >= game.clock() and time < 2 * game.clock() then latest = math.max(latest or 0, time) end
  end
  return latest
end

return save
