-- runs: tower barracks standing
-- The tower and the barracks at home are links of the chain of sites, and stay built.
local play, village, check, shot = require "play", require "village", require "check", require "shot"

local run = ...

local function site(name)
  for _, row in ipairs(play.rows "Buildings") do
    if row.worldId == 1 and row.name == name then return row end
  end
end

local function pay_for(class, name)
  local before, here = play.ore(), play.nearest(class)
  game.teleport(here.x - 2.7, here.z - 2.7)
  game.wait(0.5)
  shot(name .. "_site")
  game.walk_to(here.x, here.z - 2, 3)
  game.wait_until(function() return play.ore() == before - site(name).Rock end, 10)
end

if run == "tower" then
  village.skip_to "turret"
  play.start()
  check.equal(#game.find "BuildingPet", 0, "sites after the tower")
  pay_for("BuildingTower", "turret")
  game.wait(4)
  shot "turret_built"
  check.equal(#game.find "BuildingPet", 1, "sites after the tower")
elseif run == "barracks" then
  village.skip_to "barracks"
  play.start()
  pay_for("BuildingBarracks", "barracks")
  game.kill() -- Before it has risen.
else
  play.start()
  local ore = play.ore()
  for _, class in ipairs { "BuildingTower", "BuildingBarracks" } do
    village.approach(class)
    local here = play.nearest(class)
    game.walk_to(here.x, here.z - 2, 3)
    game.wait(1)
  end
  shot "barracks_built"
  check.equal(play.ore(), ore, "ore after visiting both")
  check.equal(game.pref(site("barracks").id .. "_BuildUnLock1"), 1)
end
