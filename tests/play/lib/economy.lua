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

-- The submarine and the collector.

-- Walks into a thing's zone, as far as the panel that may open there and stop the player.
function economy.step_into(thing, panel)
  local zone = play.nearest(thing).zone
  for _ = 1, 200 do
    if game.walk_to(zone.x, zone.z, 0.2) or game.shown(panel) then return game.wait(0.4) end
  end
  error("could not reach " .. thing, 2)
end

-- Steps into the ring on the wharf, from outside it.
function economy.board()
  local zone = play.nearest("BuildingSubmarine").zone
  if play.distance(game.player(), zone) < 2 then game.walk_to(zone.x, zone.z - 2, 2) end
  economy.step_into("BuildingSubmarine", "UISubmarine")
end

-- Taps a button that hangs over the wharf: "Recall" or "Recharge".
function economy.tap_sign(name)
  local function sign() return game.part("BuildingSubmarine", name) or {} end
  game.wait_until(function() return sign().x end, 8)
  game.touch(sign().x, sign().y)
  game.step()
  game.release()
  game.wait(0.3)
end

-- Waits for the end of the radar's scan.
function economy.await_scan()
  game.wait_until(function() return game.active("UISubmarine", "开始探索") end, 8)
  game.wait(0.5)
end

-- With the radar open: dives to the point of that number, from 0, or without one to all of them for an ad.
function economy.dive(point)
  economy.await_scan()
  if point then play.tap("UISubmarine", ("Points[%d]"):format(point)) end
  play.tap("UISubmarine", point and "开始探索" or "全部探索")
  game.wait_until(function() return not game.shown "UISubmarine" and not game.ad() end, 10)
end

-- Standing in the ring: claims the finds once the submarine is back. Returns the ore.
function economy.claim_dive()
  local before = play.ore()
  play.tap("UISubmarine", "领取奖励")
  game.wait(1)
  return play.ore() - before
end

return economy
