-- A wall clock that ran ten years ahead and is put right, or that is turned back a day while playing, leaves the
-- visitor's countdown within his stay and every play time at the time really played.
-- runs: ahead right after
local check, shot, play, village = require "check", require "shot", require "play", require "village"
local economy = require "economy"
local run = ...
local START, DAY = 1700000000, 86400
local TEN_YEARS = 3650 * DAY
local stay = economy.global "visitorStayMinutes" * 60

-- The play time of the stretch that the last pause ended.
local function last_duration()
  local found = village.reported "vexel_end"
  assert(#found > 0, "no vexel_end")
  return found[#found].vexel_duration
end

local function total() return tonumber(game.pref "total_game_time") end

-- Plays `seconds`, turning the wall clock to `moved` halfway, and pauses.
local function play_with_clock_moved(seconds, moved)
  game.away(5) -- Ends the stretch before, which began at an uncounted start-up.
  game.events()
  local before = total()
  game.wait(seconds / 2)
  game.clock(moved)
  game.wait(seconds / 2)
  game.away(60)
  check.near(last_duration(), seconds, 0.1, "vexel_duration with the clock moved to " .. moved)
  check.near(total() - before, seconds, 0.1, "total_game_time with the clock moved to " .. moved)
end

if run == "ahead" then
  game.clock(START + TEN_YEARS)
  village.skip_to "misteryman"
  play.start()
  village.build "BuildingMysterious"
  check.equal(#village.reported "task_appear", 1)
  play_with_clock_moved(6, game.clock() - DAY)
  check.equal(total() >= 0, true, "total_game_time is " .. total())
elseif run == "right" then
  game.clock(START)
  play.start()
  game.wait(2)
  local minutes, seconds = game.text("UIPetMysterious", "神秘人倒计时"):match "^(%d+):(%d%d)$"
  local left = tonumber(minutes) * 60 + tonumber(seconds)
  assert(left > 0 and left <= stay, "the visitor's countdown shows " .. left .. " s")
  check.equal(game.active("UIPetMysterious", "神秘人"), true, "the visitor's icon")
  shot "visitor_clock_put_right"
else
  local left = game.pref "Mysterious_time"
  assert(left > 0 and left <= stay, "Mysterious_time is " .. left)
  check.equal(total() >= 0, true, "total_game_time is " .. total())
  game.set_pref("mMysterious_UIGoldNum", game.pref "mMysterious_UIGold")
  game.clock(START + 120)
  play.start()
  economy.claim_offline()
  village.visit("BuildingMysterious", "UIMysterious")
  play.tap("UIMysterious", "交付任务")
  local done = village.reported "task_complete"
  check.equal(#done, 1, "task_complete")
  assert(done[1].task_time >= 0, "task_time is " .. done[1].task_time)
  play.tap("UIMysterious", "关闭获得宠物")
  play_with_clock_moved(4, game.clock() + TEN_YEARS)
end
