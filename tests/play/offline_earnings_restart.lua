-- runs: first_kill hours_later kill seconds_later short_absence
-- A killed game is paid for its absence as a quit one is: from about when it ended, not from the last pause or the start.
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local HOUR = 3600
local a_minute = economy.global "OfflineEarningsCoin"

-- Ends the process where it stands, noting the time for the next run.
local function kill()
  game.set_pref("test_killed_at", math.floor(game.clock()))
  game.step()
  game.kill()
end

local function back_after(seconds)
  game.clock(game.pref "test_killed_at" + seconds)
  play.start()
  game.wait(1)
end

local runs = {}

-- A first session, killed before any pause or quit.
function runs.first_kill()
  play.start()
  game.wait(2)
  kill()
end

function runs.hours_later()
  back_after(10 * HOUR)
  shot "offline_earnings_after_kill"
  check.equal(economy.claim_offline(), economy.global "OfflineEarningsmaxtime" * a_minute, "ten hours after the kill")

  -- Steps that run in the background note nothing: the pause is when the player left.
  game.foreground(false)
  game.wait(600)
  game.foreground(true)
  game.wait(1)
  check.equal(economy.claim_offline(), 10 * a_minute, "ten minutes in the background")
end

-- Twenty minutes of play after the last pause.
function runs.kill()
  game.clock(economy.saved "^OfflineEarnings_time" + 60)
  play.start()
  game.away(60)
  game.wait(20 * 60)
  kill()
end

function runs.seconds_later()
  back_after(5)
  check.equal(game.shown "UIOfflineEarnings", false, "five seconds after the kill")

  -- An absence too short to be paid, and a kill soon after the return.
  game.away(290)
  game.wait(20)
  kill()
end

function runs.short_absence()
  back_after(5)
  check.equal(game.shown "UIOfflineEarnings", false, "five seconds after a kill that followed a short absence")
end

runs[...]()
