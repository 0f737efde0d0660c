-- runs: pour hire work away in_flight landed
-- The home island's new mine: built across a kill, its miners hired and at work for ten minutes, upgraded, collected.
local play, check, shot = require "play", require "check", require "shot"

local run = ...
local STORE = "BuildingNewinesKonf_Num1"

local function store() return tonumber(game.pref(STORE) or 0) end
local function miners() return game.pref "1_LandMinerCount" or 0 end
local function mine() return play.nearest "BuildingNewines" end
local function step_away() play.walk { x = mine().x, z = mine().z - 5.5 } end

local function visit()
  step_away()
  play.walk { x = mine().x, z = mine().z - 2.15 }
  game.wait_until(function() return game.shown "UINewines" end, 2)
  game.wait(3)
end

if run == "pour" then
  local built, cost = {}, nil
  for _, site in ipairs(play.rows "Buildings") do
    if site.worldId == 1 and site.name == "newmines" then cost = site.Rock end
    if not cost then built[#built + 1] = site.name end
  end
  play.skip_ahead { house = 6, stage = 6, ore = cost, gold = 1000000000, built = built }
  game.set_pref("TotalGemstone", "100")
end
game.ads { interstitial = "none" }
play.start()

if run == "pour" then
  local ore = play.ore()
  play.walk(mine().zone)
  game.wait_until(function() return play.ore() < ore end, 2)
  shot "new-mine-site"
  assert(game.pref "newinesbool1" ~= 1, "built too soon for the kill")
  game.kill()
elseif run == "hire" then
  play.pour_into "BuildingNewines"
  game.wait_until(function() return game.shown "UIPoPup" end, 10)
  game.wait(0.5)
  shot "new-mine-built"
  play.close_popup()
  game.wait(1)
  shot "new-mine-lesson"
  play.tap("UINewines", "下方按钮")
  check.equal(game.pref "TotalGemstone", "100", "gems after the free miner")
  step_away()
  play.walk { x = mine().x + 2.45, z = mine().z - 2.4 }
  game.wait(1)
  shot "new-mine-tip"
  play.tap("UIMinerTips", "下方按钮")
  visit()
  play.tap("UINewines", "下方按钮")
  check.equal(miners(), 3, "miners")
  assert(tonumber(game.pref "TotalGemstone") < 100, "the others cost nothing")
  play.tap("UINewines", "金币升级")
  play.tap("UINewines", "广告升级")
  game.wait_until(function() return game.pref "BuildingNewines_lv1" == 3 and not game.ad() end, 5)
  shot "new-mine-panel"
  game.kill()
elseif run == "work" then
  step_away()
  -- Every miner keeps moving, and every two minutes see deliveries.
  for round = 1, 5 do
    game.set_pref(STORE, "0")
    local start, roamed = game.find "MinerGameInTheOre", {}
    check.equal(#start, 3, "miners about")
    for second = 1, 120 do
      game.wait(1)
      for i, miner in ipairs(game.find "MinerGameInTheOre") do
        roamed[i] = roamed[i] or play.distance(miner, start[i]) > 2
      end
      if round == 1 and second % 20 == 0 then shot("new-mine-work" .. second) end
    end
    assert(roamed[1] and roamed[2] and roamed[3], "a miner is stuck in round " .. round)
    assert(store() > 0, "nothing was delivered in round " .. round)
  end
  game.set_pref(STORE, "0")
elseif run == "in_flight" then
  step_away()
  game.set_pref(STORE, "500")
  game.walk_to(mine().x, mine().z - 2.15, 5, function() return game.shown "UINewines" end)
  game.wait(0.7)
  game.kill()
elseif run == "landed" then
  assert(store() >= 500, "the ore that was in the air is lost")
else
  local before = store()
  game.away(240)
  local stored, ore = store(), play.ore()
  assert(stored > before, "time away gave nothing")
  game.away(0)
  check.equal(store(), stored, "the store after no more time away")
  visit()
  assert(play.ore() >= ore + stored and store() < stored, "the store was not handed over")
end
