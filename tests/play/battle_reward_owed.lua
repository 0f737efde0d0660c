-- runs: quit after_quit kill after_kill doubled after_doubled flight after_flight claimed left after_left
-- options: --seed 9001
-- The reward of a victory is owed from the step that saves the next level: a run that quits or is killed on the
-- victory panel has it paid at the next start, and one that claims it first is paid once, as is one that claims it and
-- sails home, and one that leaves by the battle's back button before the panel comes. A doubled claim owes the doubled
-- reward while its coins fly, so a kill in their flight has it paid at the next start. Each ending is checked by the
-- run after it.
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local run = ...
local row = play.rows("battle")[1]

local function gems() return tonumber(game.pref "TotalGemstone" or 0) end

local function nothing_owed(when)
  for _, key in ipairs { "GoldInFlight", "GemstoneInFlight", "OreInFlight" } do
    check.equal(game.pref(key), nil, key .. " " .. when)
  end
end

if run:find "^after_" then
  local gold, gem, ore = game.pref("test_before"):match "(%d+) (%d+) (%d+)"
  local times = (run == "after_doubled" or run == "after_flight") and 2 or 1
  play.start()
  game.wait(2)
  local ending = run:sub(7)
  check.equal(battle.level(), 2, "the level after the run that ended by " .. ending)
  check.equal(play.gold() - gold, times * row.PassReward, "gold after " .. ending)
  check.equal(gems() - gem, times * row.PassReward1, "gems after " .. ending)
  check.equal(battle.ore() - ore, times * row.PassReward2, "ore in the pile after " .. ending)
  nothing_owed("after " .. ending)
  shot("victory_owed_hud_after_" .. ending)
  return
end

-- The first battle of a new save, with the starting gear, won behind a tower and a barracks.
for key in pairs(game.prefs()) do
  game.set_pref(key, nil)
end
battle.skip_ahead { dock = true }
play.start()
game.wait(4)
battle.sail()

if run == "left" then
  game.setting("debug", true) -- Only now, or the start-up would wait for the cheat panel.
  game.wait(1)
  game.key "f"
  game.wait(0.1)
  check.equal(battle.level(), 2, "the next level is saved with the victory")
  local gold, gem, ore = play.gold(), gems(), battle.ore()
  game.set_pref("test_before", ("%d %d %d"):format(gold, gem, ore))
  check.equal(game.tap("UIBattle", "返回游戏"), true, "the back button before the victory panel")
  battle.await_home()
  game.wait(4)
  check.equal(game.shown "UIBattleVictory", false, "the victory panel at home")
  check.equal(play.gold() - gold, row.PassReward, "gold as the battle is left")
  check.equal(gems() - gem, row.PassReward1, "gems as the battle is left")
  check.equal(battle.ore() - ore, row.PassReward2, "ore as the battle is left")
  nothing_owed "once the battle is left"
  return
end

battle.mine_until(40)
battle.build "tower"
battle.build "barracks"
check.equal(battle.fight(120), "victory")
game.wait(1) -- The monsters' coins land.
check.equal(battle.level(), 2, "the next level is saved with the victory")
game.set_pref("test_before", ("%d %d %d"):format(play.gold(), gems(), battle.ore()))
check.equal(game.text("UIBattleVictory", "金币数"), tostring(row.PassReward))
check.equal(game.text("UIBattleVictory", "砖石"), tostring(row.PassReward1))
check.equal(game.text("UIBattleVictory", "矿石"), tostring(row.PassReward2))
check.equal(tonumber(game.pref "GoldInFlight"), row.PassReward, "gold owed on the panel")
check.equal(tonumber(game.pref "OreInFlight"), row.PassReward2, "ore owed on the panel")
shot "victory_owed_panel"

if run == "kill" then game.kill() end
if run == "doubled" then
  battle.claim(true)
  game.wait(3)
  nothing_owed "once the doubled reward has landed"
end
if run == "flight" then
  play.tap("UIBattleVictory", "双倍奖励")
  game.wait_until(function() return not game.shown "UIBattleVictory" end, 10)
  check.equal(tonumber(game.pref "GoldInFlight"), 2 * row.PassReward, "gold owed as the doubled coins fly")
  check.equal(tonumber(game.pref "GemstoneInFlight"), 2 * row.PassReward1, "gems owed as the doubled coins fly")
  game.kill()
end
if run == "claimed" then
  local gold, gem, ore = play.gold(), gems(), battle.ore()
  battle.go_home()
  game.wait(4)
  check.equal(play.gold() - gold, row.PassReward, "gold of a claim and the boat home")
  check.equal(gems() - gem, row.PassReward1, "gems of a claim and the boat home")
  check.equal(battle.ore() - ore, row.PassReward2, "ore of a claim and the boat home")
  nothing_owed "once home"
end
-- "quit" ends here, on the panel: the app quits as by its close button.
