-- The dock waits for the house, and a game that is killed in a battle loses no ore.
-- runs: too_early killed after
local check, play, battle = require "check", require "play", require "battle"
local runs = {}

function runs.too_early()
  battle.skip_ahead { house = 2, ore = 500 }
  play.start()
  game.wait(4)
  local dock = play.nearest "BuildingBoatHome"
  game.teleport(dock.x, dock.z + 0.7)
  game.wait(3)
  check.equal(play.ore(), 500, "ore after standing in a dock that needs a higher house")
end

function runs.killed()
  battle.skip_ahead { dock = true, ore = 500 }
  play.start()
  game.wait(4)
  battle.sail()
  battle.mine_until(5)
  game.kill()
end

function runs.after()
  play.start()
  game.wait(4)
  check.equal(game.scene(), "Game")
  check.equal(battle.entries(), 3)
  local home, booty = play.ore(), battle.ore()
  assert(home >= 500 and booty >= 5, "both pots are kept")
  battle.collect_pile()
  check.equal(play.ore(), home + booty)
end

runs[...]()
