-- runs: peace raided
-- Raids begin after the first battle. The raiders find their way through the village, wherever the player stands.
local play, fights, check, shot = require "play", require "fights", require "check", require "shot"

local INTERVAL = 40
game.set_asset("Tables/Global", (game.asset("Tables/Global"):gsub("HomeMonsterInterval\t%d+", "HomeMonsterInterval\t" .. INTERVAL)))

if ... == "peace" then
  play.skip_ahead { house = 4, stage = 4 }
  play.start()
  game.wait(INTERVAL + 1)
  return check.equal(#fights.monsters_near(game.player(), 20), 0, "raiders before the first battle")
end

game.set_pref("FirstGoBattle", 1)
play.start()
for raid = 1, 2 do
  game.wait_until(function() return #fights.monsters_near(game.player(), 5) > 0 end, INTERVAL)
  local count, turn = #fights.monsters_near(game.player(), 9), 0
  assert(count == 2 or count == 3, count .. " raiders")
  assert(fights.beat_off(9, function()
    turn = turn + 1
    if turn == 8 then shot("raid" .. raid) end
  end), "the player fell")
  check.equal(#fights.monsters_near(play.nearest "BuildingHomeMonster", 6), 0, "raiders left behind")

  local house = play.nearest "BuildingHome"
  play.walk { x = house.x, z = house.z + 2.4 }
end
check.equal(play.gold(), 0, "gold dropped at home")
