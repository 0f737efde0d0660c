-- Moves and saved values of the mines, the offline earnings, the worlds and the submarine.
local play = require "play"
local economy = {}

-- The saved number whose key matches a pattern, and that key: for the keys that carry a building's tile.
function economy.saved(pattern)
  for key, value in pairs(game.prefs()) do
    if key:find(pattern) then return tonumber(value), key end
  end
end

function economy.gems() return tonumber(game.pref "TotalGemstone" or 0) end

function economy.global(name)
  for _, row in ipairs(play.rows "Global") do
    if row.name == name then return row.value end
  end
end

-- Puts the player a few steps in front of a thing's zone.
function economy.go_near(thing)
  local zone = play.nearest(thing).zone
  game.teleport(zone.x, zone.z - 2.6)
  game.wait(1)
end

-- Takes the offline earnings, if they are on offer; with `by_ad` doubled. Returns the ore.
function economy.claim_offline(by_ad)
  if not game.shown "UIOfflineEarnings" then return 0 end
  local before = play.ore()
  game.wait(0.5) -- An app-open ad may come first.
  play.tap("UIOfflineEarnings", by_ad and "看广告" or "关闭")
  game.wait_until(function() return not game.shown "UIOfflineEarnings" end, 10)
  return play.ore() - before
end

-- Walks into the mine and waits for its pot. Returns the ore; the panel stays open.
function economy.collect_mine()
  local before = play.ore()
  play.enter "BuildingMine"
  game.wait(2.5)
  return play.ore() - before
end

-- Chooses the next world on the map, and waits until it shows.
function economy.move_on()
  local world = (game.pref "currentWorldIndex" or 1) + 1
  if not game.shown "UIWorld" then play.tap("UIOre", "世界地图") end
  play.tap("UIWorld", ("Card/父节点/world%d/背景按钮"):format(world))
  assert(game.pref "currentWorldIndex" == world, "the next world is not open")
  game.wait_until(function() return game.player() and game.shown "UIOre" and not game.shown "UILoading" end, 30)
end

return economy
