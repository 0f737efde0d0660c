-- The moves of a battle trip, by real touches. Each raises an error when it does not get where it should.
local play = require "play"
local battle = {}

local STRIKING_DISTANCE, CHARGING_DISTANCE = 1.5, 6.5
local POST = { x = 0, z = 7 } -- Between the plots of every map.
local PATIENCE_SECONDS = 8

function battle.level() return game.pref "BattleMangerLevel" or 1 end
function battle.entries(world) return game.pref("CurrentEnterBattleCount" .. (world or 1)) or 3 end
function battle.ore() return tonumber(game.pref "battleTotalOrc" or 0) end

-- Before `play.start`: a save in which the dock can be built or, with `dock = true`, stands. The rest is as for
-- `play.skip_ahead`.
function battle.skip_ahead(save)
  local built = { "shop", "smithy", "mine1", save.dock and "boat" or nil }
  play.skip_ahead { house = save.house or 3, stage = save.stage or 3, ore = save.ore, gold = save.gold, built = built }
  if save.dock then game.set_pref("BoatHome_lv", 1) end
  if save.level then game.set_pref("BattleMangerLevel", save.level) end
end

local function uncovered() return not (game.shown "UIMask" or game.shown "UILoading" or game.ad()) end

-- Waits out a voyage that has begun, until the battle can be played.
function battle.await_battle()
  game.wait_until(function() return not game.shown "UIBattleProgress" end, 5)
  game.wait_until(function() return game.shown "UIBattleProgress" and uncovered() end, 15)
end

function battle.await_home()
  game.wait_until(function() return game.scene() == "Game" and game.shown "UIOre" and uncovered() end, 20)
end

-- Walks into the zone of a thing that may take the player away before he has reached its middle.
local function step_into(class, taken)
  local zone = play.nearest(class).zone
  if play.distance(game.player(), zone) < 1.2 then game.walk_to(zone.x, zone.z + 2, 2) end
  for _ = 1, 200 do
    play.take_prop()
    if game.walk_to(zone.x, zone.z, 0.25) or taken() then return game.wait(0.1) end
  end
  error("could not reach the " .. class, 3)
end

-- Walks into the dock's ring.
function battle.enter_dock()
  step_into("BuildingBoatHome", function() return game.shown "UIPoPup" end)
end

-- From home into the next battle; without an entry, by way of the ad.
function battle.sail()
  battle.enter_dock()
  game.wait(0.5)
  if game.shown "UIPoPup" then play.close_popup() else play.tap("UIBoat", "按钮") end
  battle.await_battle()
end

-- Mines until the battle pot holds that much.
function battle.mine_until(ore)
  local rocks = game.find "BuildingRockParent"
  for turn = 0, 4 * #rocks do
    if battle.ore() >= ore then return end
    local rock, here = rocks[turn % #rocks + 1], game.player()
    local share = 1.7 / math.max(play.distance(here, rock), 0.01)
    game.walk_to(rock.x + (here.x - rock.x) * share, rock.z + (here.z - rock.z) * share, 6)
    repeat
      local before = battle.ore()
      play.take_prop()
      game.wait(1)
    until battle.ore() == before or battle.ore() >= ore
  end
  error("the rocks give too little", 2)
end

-- Puts a "tower" or "barracks" on the nearest plot, and stays until it is paid for.
function battle.build(kind)
  local plot = play.nearest "BuildingBattleUnbuild"
  game.walk_to(plot.x, plot.z - 0.8, 10)
  play.tap("UIBattleBuildSelect", kind == "tower" and "塔楼按钮" or "兵营按钮")
  repeat
    local before = battle.ore()
    game.wait(0.5)
  until battle.ore() >= before
end

-- Calls the awaited wave at a spawn point.
function battle.call_wave(point)
  point = point or play.nearest "BuildingMonsterbirth"
  game.walk_to(point.zone.x, point.zone.z, 15)
  play.tap("UIPoPup", "确认")
end

-- How the battle has ended: "victory", "defeat" or nil.
function battle.result()
  return game.shown "UIBattleVictory" and "victory" or game.shown "UIBattleFail" and "defeat" or nil
end

-- Meets the monsters among the defences, and hunts down those that stay away, until a result shows. Returns that.
-- `each_turn` runs a few times a second.
function battle.fight(seconds, each_turn)
  local deadline, last_calm = game.clock() + (seconds or 300), game.clock()
  while not battle.result() do
    assert(game.clock() < deadline, "the battle does not end")
    play.take_prop()
    local here, target = game.player(), nil
    for _, monster in ipairs(game.monsters()) do
      if not target or play.distance(here, monster) < play.distance(here, target) then target = monster end
    end
    if not target then last_calm = game.clock() end
    local charges = target and (play.distance(here, target) < CHARGING_DISTANCE or game.clock() - last_calm > PATIENCE_SECONDS)
    local goal = charges and target or POST
    if play.distance(here, goal) > STRIKING_DISTANCE then game.walk_to(goal.x, goal.z, 0.2) end
    game.wait(0.1)
    if each_turn then each_turn() end
  end
  game.wait_until(uncovered, 5)
  return battle.result()
end

-- Takes the reward of a victory; with `doubled` for an ad.
function battle.claim(doubled)
  play.tap("UIBattleVictory", doubled and "双倍奖励" or "下一关")
  game.wait_until(function() return not game.shown "UIBattleVictory" and uncovered() end, 10)
end

local function aboard() return not game.shown "UIBattle" end

-- After the claim: on to the next battle by the sign; without an entry, by way of the ad.
function battle.go_on()
  step_into("BuildingSign", aboard)
  if not aboard() then play.tap("UIBoat", "按钮") end
  battle.await_battle()
end

-- After a defeat: the same battle again, for an ad.
function battle.replay()
  play.tap("UIBattleFail", "重生")
  battle.await_battle()
end

-- Home from the end of a battle: by boat after a victory, by the panel after a defeat.
function battle.go_home()
  if game.shown "UIBattleVictory" then battle.claim() end
  if game.shown "UIBattleFail" then
    play.tap("UIBattleFail", "重开")
    battle.await_home()
    return play.close_popup() -- The advice to grow stronger.
  end
  step_into("BuildingBoat", aboard)
  battle.await_home()
end

-- Collects the ore that stayed at home.
function battle.collect_pile()
  if game.pref "BuildingHomeStoneisNeedShow" ~= 1 then return end
  step_into("BuildingHomeStone", function() return game.pref "BuildingHomeStoneisNeedShow" ~= 1 end)
end

-- A whole trip from home and back, of one battle. Returns its result.
function battle.trip()
  battle.sail()
  local result = battle.fight()
  battle.go_home()
  battle.collect_pile()
  return result
end

return battle
