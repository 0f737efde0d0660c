-- Moves and look-ups for the scenarios about rocks and props.
local play = require "play"
local rocks = {}

-- Before the start: changes rows of "Global" by name.
function rocks.tune(values)
  local text = game.asset "Tables/Global"
  for name, value in pairs(values) do text = text:gsub("\t" .. name .. "\t[^\n]*", "\t" .. name .. "\t" .. value) end
  game.set_asset("Tables/Global", text)
end

-- The present state of the rock at a place.
function rocks.at(place)
  for _, rock in ipairs(game.rocks()) do
    if play.distance(rock, place) < 0.1 then return rock end
  end
end

function rocks.standing()
  local standing, here = {}, game.player()
  for _, rock in ipairs(game.rocks()) do
    if rock.island == 1 and rock.piles > 0 then standing[#standing + 1] = rock end
  end
  table.sort(standing, function(a, b) return play.distance(here, a) < play.distance(here, b) end)
  return standing
end

function rocks.approach(rock)
  local here = game.player()
  local share = 2 / play.distance(here, rock)
  game.walk_to(rock.x + (here.x - rock.x) * share, rock.z + (here.z - rock.z) * share, 8)
end

-- Mines the nearest rock, or the one given, and returns at its last hit.
function rocks.finish(rock)
  game.wait_until(function() return #rocks.standing() > 0 end, 15)
  rock = rock or rocks.standing()[1]
  rocks.approach(rock)
  game.wait_until(function() return rocks.at(rock).piles == 0 end, 8)
  return rock
end

return rocks
