-- The ore of a drill ride that the app does not live to pay out: the next run pays it, once. Each ride starts from the
-- same save and seed and so breaks the same blocks; a whole ride sets the amount that its unloading pays.
-- runs: whole unloading paid digging paid
local play, drill, check, shot = require "play", require "drill", require "check", require "shot"
local run = ...

local FIELD, RIDE, HALF_RIDE = 26 * 19, 150, 100 -- Blocks: the field, and those that a ride breaks before it turns back.
local WHOLE = 50 -- What the unloading of the whole ride pays: the drill's tuning, which saving its ore keeps.
local ORE_PER_PAYMENT = 1 -- At the first weapon level. A stone pays that, or fills the bag's pool and pays nothing.
local OWED = "StoneOreInFlight"

local function broken_blocks()
  local count = 0
  for key, value in pairs(game.prefs()) do
    if key:find "^%d+BuildingBlock1$" and value == 0 then count = count + 1 end
  end
  return count
end

-- Forgets the rides before, so that this one goes as the whole one did.
local function ride_to(left)
  for key in pairs(game.prefs()) do
    if not key:find "^test_" then game.set_pref(key, nil) end
  end
  play.skip_ahead { house = 5, stage = 5, built = { "shop" } }
  game.ads { interstitial = "none" }
  play.start()
  game.wait(1)
  drill.board()
  drill.dig_until(left)
end

-- What the next run must find: the ore, and for a kill at the wheel the stones that the ride had made.
local function expect(ore, stones) game.set_pref("test_ride", ("%d %d"):format(ore, stones or 0)) end

if run == "whole" then
  ride_to(FIELD - RIDE)
  local ore = play.ore()
  drill.alight()
  shot "drill_ride_paid"
  check.equal(play.ore() - ore, WHOLE, "ore of the whole ride")
  check.equal(game.pref(OWED), nil, "ore still owed after the unloading")
  game.set_pref("test_whole_blocks", broken_blocks())
elseif run == "unloading" then
  -- Killed while the stones fly to the player: some have paid, the rest are owed.
  ride_to(FIELD - RIDE)
  local ore = play.ore()
  drill.park()
  game.wait_until(function() return play.ore() > ore end, 3)
  game.step(2)
  shot "drill_ride_unloading"
  check.equal(broken_blocks(), game.pref "test_whole_blocks", "blocks broken by the same ride")
  assert(play.ore() - ore < WHOLE, "the stones have all landed")
  expect(ore + WHOLE)
  game.kill()
elseif run == "digging" then
  -- Killed at the wheel, while the stones of the ride lie in the field or have been gathered into the bag.
  ride_to(FIELD - HALF_RIDE)
  local stones = #game.find "BuildingBlockStone"
  assert(stones > 0, "the ride made no stones")
  game.set_pref("test_owed", tonumber(game.pref(OWED) or 0))
  expect(play.ore(), stones)
  game.kill()
else
  local ore, stones = game.pref("test_ride"):match "(%d+) (%d+)"
  ore, stones = tonumber(ore), tonumber(stones)
  local blocks = broken_blocks()
  play.start()
  game.wait(1)
  check.equal(game.pref(OWED), nil, "ore still owed")
  check.equal(broken_blocks(), blocks, "broken blocks")
  if stones == 0 then
    check.equal(play.ore(), ore, "ore after the restart")
  else
    -- A stone pays, or fills the pool: its blocks are worth 3 or more, so at least the next three pay.
    local paid = play.ore() - ore
    check.equal(paid, game.pref "test_owed", "ore paid against ore saved")
    assert(paid >= (stones - (stones + 3) // 4) * ORE_PER_PAYMENT and paid <= stones * ORE_PER_PAYMENT,
      ("%d ore for %d stones"):format(paid, stones))
  end
  shot "drill_ride_restart"
end
