-- runs: first diving unclaimed overdue
-- The submarine's round of dive, claim and refill, with a restart in each phase.
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local DIVE = economy.global "Submarine_exploretime" * 60

local function part(name) return game.part("BuildingSubmarine", name) end
local function diving() return game.pref "是否潜水模式1" == 1 end

local function seconds_left(bar)
  local minutes, seconds = part(bar).text:match "(%d+):(%d+)"
  return minutes * 60 + seconds
end

local function arrive(seconds_later)
  if seconds_later then game.clock(game.pref "test_clock" + seconds_later) end
  play.start()
  game.wait(3)
  economy.go_near "BuildingSubmarine"
end

local function dives()
  local reports = {}
  for _, event in ipairs(game.events()) do
    if event.name == "submarine_go" and event.service == "event" then reports[#reports + 1] = event end
  end
  return #reports
end

local runs = {}

function runs.first()
  play.skip_ahead { house = 4, stage = 4 }
  arrive()
  shot "submarine"
  economy.board()
  game.wait(2)
  shot "radar_scanning"
  check.equal(game.tap("UISubmarine", "Points[2]"), false, "a point during the scan")
  check.equal(game.active("UISubmarine", "确定"), false)
  economy.await_scan()
  check.equal(game.active("UISubmarine", "新手知道"), true)
  check.equal(game.tap("UISubmarine", "开始探索"), false, "before a point is chosen")
  shot "radar_guide"
  play.tap("UISubmarine", "Points[2]")
  game.wait(1)
  shot "radar_chosen"

  -- The same scan comes again, and its third point is a rare find.
  play.tap("UISubmarine", "关闭界面")
  economy.board()
  economy.dive(2)
  check.equal(game.pref "Building_Submarine", "5;")

  -- An entry while it sinks is noticed once it is down.
  economy.go_near "BuildingSubmarine"
  economy.board()
  check.equal(part "Recall", nil)
  shot "submarine_sinking"
  game.wait(4)
  shot "submarine_diving"
  economy.tap_sign "Recall"
  check.equal(game.ad(), nil, "the first return is free")
  game.wait(2.5)
  shot "dive_rewards"
  check.equal(economy.claim_dive() > 0, true)
  check.equal(game.pref("BuildingCollector"):find '"解锁":1' ~= nil, true, "a new piece")
  check.equal(game.part("BuildingCollector", "Mark") ~= nil, true)
  shot "submarine_refilling"

  game.set_pref("TotalGemstone", "1")
  economy.tap_sign "Recharge"
  check.equal(part "Refill" ~= nil, true, "one gem is too few")
  game.away(seconds_left "Refill" - 50)
  game.wait(2)
  economy.tap_sign "Recharge"
  check.equal(economy.gems(), 0)

  -- The ad for a new scan scans, and the other one dives.
  economy.await_scan()
  dives()
  play.tap("UISubmarine", "重新扫描")
  game.wait(1.5)
  check.equal(game.text("UISubmarine", "探索提示"), "Searching the seabed…")
  check.equal(diving(), false)
  economy.dive()
  check.equal(dives(), 1)
end

function runs.diving()
  arrive(30)
  check.near(seconds_left "Dive", DIVE - 38, 6)
  economy.board()
  economy.tap_sign "Recall"
  check.equal(game.ad(), "rewarded")
  game.wait(4)
  play.tap("UISubmarine", "关闭界面")
end

function runs.unclaimed()
  arrive(10)
  economy.board()
  shot "dive_rewards_all"
  check.equal(economy.claim_dive() > 0, true)
  game.wait(DIVE)
  check.equal(game.shown "UISubmarine", false, "it surfaces and pays once")

  -- A long pause ends the refill, and then a dive that has only just begun.
  game.away(seconds_left "Refill" + 5)
  economy.dive(0)
  game.away(DIVE + 5)
  game.wait(6)
  check.equal(economy.claim_dive() > 0, true)
  game.set_pref("TotalGemstone", "2")
  economy.tap_sign "Recharge"
  economy.dive(1)
end

function runs.overdue()
  arrive(DIVE + 10)
  check.equal(diving(), false)
  economy.board()
  check.equal(economy.claim_dive() > 0, true)
  check.equal(game.pref "Sh_Submarine1", 0)
end

runs[...]()
game.set_pref("test_clock", math.floor(game.clock()))
