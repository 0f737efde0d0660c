-- One life of a journey that is killed again and again: it checks the save that the last one left, and plays on until
-- SIGKILL comes. Arguments: the file that carries the checks from life to life; the real seconds that this one has once
-- it plays (a negative number counts from the launch, and 0 lets it finish); and "steps" to count that time in steps
-- instead, which gives the same run on any machine.
local player, diary = require "player", require "player.diary"
local record_file, lifetime, unit = ...
lifetime = tonumber(lifetime)

local STEPS_A_REAL_SECOND = 15000
-- Each with the saved amounts that make it up: the ore of home and of a battle, and what is owed but has not landed.
local CURRENCIES = {
  ore = { "TotalOrc", "battleTotalOrc", "StoneOreInFlight", "OreInFlight" }, TotalGold = { "TotalGold", "GoldInFlight" },
  TotalGemstone = { "TotalGemstone", "GemstoneInFlight" },
}

local function doom(seconds)
  if unit == "steps" then game.kill_after(math.ceil(seconds * STEPS_A_REAL_SECOND)) else game.kill_in(seconds) end
end

-- Saved values that only ever rise.
local PROGRESS = {
  "_LV$", "_LV_Island$", "_lv%d*$", "UnLock%d*$", "^newinesbool", "_LandMinerCount$", "^BattleMangerLevel$", "^G?MineRock%-?%d",
}
-- What a paying step must also save: the goods.
local GOODS = {
  "_Num[%d_-]*$", "^Tower_Num", "^Barracks_Num", "RequiresOre", "^newines_Numbe", "_Cost$", "^DropWeaponLevel", "^BuildingHomeStoneisNeedShow$",
  table.unpack(PROGRESS),
}

local function matches(key, patterns)
  for _, pattern in ipairs(patterns) do
    if key:find(pattern) then return true end
  end
end

local function check_nothing_was_lost()
  local chunk = loadfile(record_file)
  for key, old in pairs(chunk and chunk() or {}) do
    assert((game.pref(key) or 0) >= old, ("%s fell from %d to %s"):format(key, old, game.pref(key)))
  end
  local lines = {}
  for key, value in pairs(game.prefs()) do
    if math.type(value) and matches(key, PROGRESS) then lines[#lines + 1] = ("[%q] = %d,"):format(key, value) end
  end
  local file = assert(io.open(record_file .. ".new", "w"))
  file:write("return {", table.concat(lines, "\n"), "}"):close()
  assert(os.rename(record_file .. ".new", record_file))
end

local function purse()
  local amounts = {}
  for currency, keys in pairs(CURRENCIES) do
    if game.pref(keys[1]) then
      amounts[currency] = 0
      for _, key in ipairs(keys) do amounts[currency] = amounts[currency] + (game.pref(key) or 0) end
    end
  end
  return amounts
end

-- Starting up neither pays out nor charges again for what an earlier life began.
local function check_nothing_is_paid_twice(before)
  for key, amount in pairs(before) do
    assert(purse()[key] == amount, ("starting up changed %s from %d to %d"):format(key, amount, purse()[key]))
  end
end

-- Goods that are amounts, and count only when they rise: what is owed while it flies to the player, such as the gold
-- for ore sold at the shop; and for the ore of a battle, the home pot that takes it at the end.
local RISING_GOODS = { "InFlight$" }
local RISING_GOODS_OF = { battleTotalOrc = { "^TotalOrc$" } }

-- A kill falls between two steps, so no step may save a price without its goods. A repair in battle is the one
-- exception: its goods are health, which lasts only as long as the battle.
local paid_in = {}
local function check_payments()
  for _, payment in ipairs(game.payments()) do
    paid_in[payment.currency] = true
    local has_goods = payment.currency == "battleTotalOrc" and payment.repair
    for _, key in ipairs(payment.saved) do
      has_goods = has_goods or key ~= "Rock_Backpack_num" and matches(key, GOODS)
    end
    for _, key in ipairs(payment.rose) do
      has_goods = has_goods or matches(key, RISING_GOODS) or matches(key, RISING_GOODS_OF[payment.currency] or {})
    end
    assert(has_goods, ("%d %s bought only %s"):format(payment.amount, payment.currency, table.concat(payment.saved, ", ")))
  end
end

check_nothing_was_lost()
if lifetime < 0 then doom(-lifetime) end
local before = purse()
player.start()
check_nothing_is_paid_twice(before)
if lifetime > 0 then doom(lifetime) end

if lifetime == 0 then game.watch_payments() end
while not diary.reached["end"] do
  player.take_turn()
  check_payments()
end
if lifetime == 0 then assert(paid_in.TotalOrc and paid_in.battleTotalOrc and paid_in.TotalGold and paid_in.TotalGemstone, "payments went unseen") end
