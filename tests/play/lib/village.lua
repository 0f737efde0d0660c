-- Saves and moves that the traders' scenarios share.
local play = require "play"
local village = {}

-- Before `start`: a rich player of the first world whose chain has reached the site `name`.
function village.skip_to(name, gold)
  local earlier = {}
  for _, site in ipairs(play.rows "Buildings") do
    if site.name == name then break end
    earlier[#earlier + 1] = site.name
  end
  play.skip_ahead { house = 7, stage = 99, built = earlier, ore = 1000000, gold = gold }
  game.set_pref("Buildings_Fight", 1)
  game.ads { interstitial = "none" }
end

function village.approach(class)
  local building = play.nearest(class)
  game.teleport(building.x - 2.6, building.z - 2.6)
  game.wait(0.5)
end

-- Walks into the ring in front of a finished building.
function village.visit(class, panel)
  village.approach(class)
  play.walk(play.nearest(class).zone)
  game.wait(0.4)
  assert(game.shown(panel), panel .. " did not open")
end

function village.leave(class)
  local building = play.nearest(class)
  play.walk { x = building.x - 2.6, z = building.z - 2.4 }
  game.wait(0.4)
end

-- Builds it, and walks out of where it now stands.
function village.build(class)
  village.approach(class)
  play.build(class)
  game.wait(2)
  village.leave(class)
end

-- The properties of each analytics event of that name since the last call.
function village.reported(name)
  local found = {}
  for _, event in ipairs(game.events()) do
    if event.service == "event" and event.name == name then found[#found + 1] = event.properties end
  end
  return found
end

return village
