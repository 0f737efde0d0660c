-- runs: mine soon later
-- The rare rock pays once, stays down across a restart, and is back when its time has passed with the game closed.
local check, play, shot = require "check", require "play", require "shot"

local run = ...
local wait = play.rows("RareRock")[1].RebirthTime
local function gems() return tonumber(game.pref "TotalGemstone") end

if run == "mine" then play.skip_ahead { house = 3 } end
game.clock(game.clock() + ({ mine = 0, soon = wait // 2, later = wait + 30 })[run])
play.start()
game.wait(3)

local rock, gold = play.nearest "BuildingRareRock", play.gold()
game.teleport(rock.x, rock.z + 4)
game.wait(1.5)
shot("rare_" .. run)
game.walk_to(rock.x, rock.z + 2, 3)
if run == "soon" then
  game.wait(5)
  check.equal(play.gold(), gold, "gold from a rock that is down")
  check.equal(gems(), 2)
  return
end

game.wait_until(function() return #game.find "GoldMove" > 8 end, 6)
game.wait(0.2)
shot "rare_broken"
game.walk_to(rock.x, rock.z, 3)
game.wait(4)
assert(play.gold() > gold, "its coins are paid")
if run == "mine" then
  check.equal(gems(), 2, "the first rare rock's gems")
  game.kill()
end
