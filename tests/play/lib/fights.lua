-- The fights at home, by real touches: raids, lairs and what they guard.
local play = require "play"
local fights = {}

local STRIKING_DISTANCE = 1.5
local OFFER_RING, CAGE_FRONT = -2.1, -1.3 -- Along z, from the middle of a lair or a merchant.

-- Before `play.start`: the level of the player's weapon and armour.
function fights.set_gear(level)
  game.set_pref("WeaponData_LV", level)
  game.set_pref("CorseletData_LV", level)
end

local function wait_out_ads() game.wait_until(function() return not game.ad() end, 10) end

-- The living monsters that show within `range` of a place.
function fights.monsters_near(place, range)
  local near = {}
  for _, monster in ipairs(game.monsters()) do
    if play.distance(place, monster) <= range then near[#near + 1] = monster end
  end
  table.sort(near, function(a, b) return play.distance(place, a) < play.distance(place, b) end)
  return near
end

-- Goes for the nearest monster within `range`, or without one to `post`, until `done()`. False if the player fell first.
local function fight(range, post, done, each_turn)
  local deadline = game.clock() + 120
  while not done() do
    if game.shown "UIBattleHomeFail" then return false end
    assert(game.clock() < deadline, "the fight does not end")
    play.take_prop()
    local target = fights.monsters_near(game.player(), range)[1] or post
    if target and play.distance(game.player(), target) > STRIKING_DISTANCE then game.walk_to(target.x, target.z, 0.2) end
    game.wait(0.1)
    if each_turn then each_turn() end
  end
  wait_out_ads()
  return true
end

-- Fights until no monster is within `range` (10) of the player. False if he fell.
function fights.beat_off(range, each_turn)
  range = range or 10
  return fight(range, nil, function() return #fights.monsters_near(game.player(), range) == 0 end, each_turn)
end

local function offer_ring(lair) return { x = lair.x, z = lair.z + OFFER_RING } end

-- Walks to a lair, by default the nearest, and fights until its island is taken; the panel is left open. False if the
-- player fell.
function fights.take_island(lair, each_turn)
  lair = play.nearest(lair or "BuildingMonsterbirthHome")
  return fight(8, offer_ring(lair), function() return game.shown "UIMonsterbirthHome" end, each_turn)
end

-- The same, and closes the panel.
function fights.clear_lair(lair)
  if not fights.take_island(lair) then return false end
  play.tap("UIMonsterbirthHome", "下一关")
  game.wait(2.5)
  return true
end

-- Opens the offer of a cleared lair.
function fights.enter_lair(lair)
  play.enter { zone = offer_ring(play.nearest(lair or "BuildingMonsterbirthHome")) }
  game.wait_until(function() return game.shown "UMonsterNewines" end, 2)
end

-- Turns a cleared lair into a mine, for ore or `by_ad`.
function fights.convert_lair(lair, by_ad)
  local lairs = #game.find "BuildingMonsterbirthHome"
  fights.enter_lair(lair)
  play.tap("UMonsterNewines", by_ad and "广告升级" or "金币升级")
  game.wait_until(function() return #game.find "BuildingMonsterbirthHome" < lairs and not game.ad() end, 10)
  game.wait(3)
end

-- Breaks the cage of the merchant on a cleared island, and stays for his offer.
function fights.free_merchant()
  local merchant = play.nearest "BuildingWeaponBusinessman"
  play.walk { x = merchant.x, z = merchant.z + CAGE_FRONT }
  game.wait(5)
  play.walk { x = merchant.x, z = merchant.z + OFFER_RING }
  game.wait_until(function() return game.shown "UIWeaponBusinessman" end, 2)
end

-- After a defeat at home.
function fights.respawn()
  play.tap("UIBattleHomeFail", "重开")
  game.wait_until(function() return game.shown "UIPoPup" end, 5) -- The advice to grow stronger.
  play.close_popup()
end

return fights
