-- A splitter leaves its young and no coins, and the battle goes on until they have fallen and dropped theirs.
local play, battle, check = require "play", require "battle", require "check"

local COIN = 10
local ROW = "%d\tBattle1\t" .. COIN .. "\t1\t1\t1\t1\t3,1,1,1"
game.set_asset("Tables/battle", table.concat({
  "Battle levels", "id\tlevelName\tcoin\tPassReward\tPassReward1\tPassReward2\tnum\tMonsterNum1", ROW:format(1), ROW:format(2),
}, "\n"))

battle.skip_ahead { dock = true }
play.start()
battle.sail()

local young, gold_at_split = 0, nil
check.equal(battle.fight(60, function()
  local monsters = game.monsters()
  if gold_at_split or not monsters[1] or monsters[1].name ~= "grunt" then return end
  young, gold_at_split = #monsters, #game.find "GoldMove" + play.gold()
end), "victory")

check.equal(young, 2, "young")
check.equal(gold_at_split, 0, "drops of the splitter")
local coins = play.gold() / COIN
assert(coins >= 2 and coins <= 6 and coins % 1 == 0, coins .. " coins")
