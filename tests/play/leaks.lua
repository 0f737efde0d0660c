-- After many trips between home and battle, no more is alive than after the second. The argument is their number.
-- runs: 6
local play, battle = require "play", require "battle"

local trips = tonumber((...))
-- The sanitizers hold freed memory back on purpose.
local MOST_GROWTH = os.getenv "LSAN_OPTIONS" and math.huge or 1.05

battle.skip_ahead { dock = true }
game.set_pref("WeaponData_LV", 12)
game.set_pref("CorseletData_LV", 12)
game.ads { interstitial = "none" }
play.start()

local function trip()
  game.set_pref("BattleMangerLevel", 1)
  game.set_pref("CurrentEnterBattleCount1", 3)
  assert(battle.trip() == "victory")
  game.wait(15) -- Until all that flies has landed.
  for _, drain in ipairs { game.log, game.events, game.sounds } do drain() end
  collectgarbage()
  return game.stats()
end

trip()
local second, last = trip(), nil
for _ = 3, trips do last = trip() end

local grown = {}
for _, name in ipairs { "objects", "components", "timers", "tweens", "routines", "listeners", "rss_mb" } do
  print(("%-10s %8.1f after the second trip, %8.1f after %d"):format(name, second[name], last[name], trips))
  if last[name] > second[name] * (name == "rss_mb" and MOST_GROWTH or 1) then grown[#grown + 1] = name end
end
assert(#grown == 0, "grown: " .. table.concat(grown, ", "))
