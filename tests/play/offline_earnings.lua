-- runs: first unclaimed claimed
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local START, HOUR = 1700000000, 3600
local a_minute = economy.global "OfflineEarningsCoin"

local runs = {}

function runs.first()
  play.skip_ahead {}
  play.start()
  check.equal(game.shown "UIOfflineEarnings", false, "in the first run")
  for _, case in ipairs {
    { away = 298, minutes = 0 }, { away = -HOUR, minutes = 0 }, { away = 358, minutes = 5 }, { away = 600, by_ad = true, minutes = 20 },
    { away = 9 * HOUR, minutes = economy.global "OfflineEarningsmaxtime" },
  } do
    game.away(case.away)
    check.equal(economy.claim_offline(case.by_ad), case.minutes * a_minute, "away " .. case.away)
  end

  -- A skipped ad leaves the offer open, and a second absence adds to it.
  game.away(600)
  game.ads { rewarded = "skip" }
  play.tap("UIOfflineEarnings", "看广告")
  game.wait(2)
  game.away(900)
  game.wait(0.5)
  check.equal(game.text("UIOfflineEarnings", "矿石"), "+" .. 25 * a_minute)
  shot "offline_earnings"
  game.clock(START + 24 * HOUR)
end

-- The offer is still there after a restart, with the ten minutes in between.
function runs.unclaimed()
  game.clock(START + 24 * HOUR + 600)
  play.start()
  local start = game.player()
  local function steps_taken()
    game.walk_to(start.x, start.z - 1, 1)
    return play.distance(start, game.player()) > 0.1
  end
  check.equal(steps_taken(), false, "walking under the panel")
  check.equal(economy.claim_offline(), 35 * a_minute)
  check.equal(steps_taken(), true, "walking after the claim")
  game.kill()
end

function runs.claimed()
  game.clock(START + 24 * HOUR + 620)
  play.start()
  check.equal(game.shown "UIOfflineEarnings", false, "after a kill")
end

runs[...]()
