-- Earning: mining rocks, driving the drill and selling ore.
local land, moves, play, save = require "player.land", require "player.moves", require "play", require "player.save"
local work = {}

local WALKING_SPEED, SECONDS_A_ROCK = 5, 3
local GOLDEN_FACTOR = 5
local CHUNKS_A_SECOND = 3

-- The rock that gives the most for the time that it takes.
local function best_rock()
  local here, at_home, best, best_yield = game.player(), game.scene() == "Game", nil, 0
  for _, rock in ipairs(game.rocks()) do
    local length = play.distance(here, rock)
    if at_home then length = not land.is_guarded(rock.island) and land.walk_length(here, rock) end
    if rock.piles > 0 and length then
      local value = save.rows("Mining")[rock.grade].OreModelValue * (rock.golden and GOLDEN_FACTOR or 1)
      local yield = value / (SECONDS_A_ROCK + length / WALKING_SPEED)
      if yield > best_yield then best, best_yield = rock, yield end
    end
  end
  return best
end

function work.mine_a_rock()
  local rock = best_rock()
  if rock then moves.mine(rock) else moves.wait(1) end
end

-- About how much ore a second of mining gives.
function work.income()
  local chunk = save.rows("Mining")[math.max(save.house(), 1)].OreModelValue
  local weapon = save.rows("weapon_level_1")[save.weapon()].stoneRate
  local merchant = save.rows("weapon_businessman")[game.pref "IsBuyedUnLockIndex" or 0]
  chunk = save.pays_house_in_gold() and chunk + weapon or chunk * weapon
  return CHUNKS_A_SECOND * chunk * save.revenue() * (merchant and merchant.stoneRate or 1)
end

-- Whether so much ore repays the walk there and back.
function work.is_worth_a_walk(ore, place)
  local length = land.walk_length(game.player(), place)
  return length and ore / work.income() > 8 + 3 * length / WALKING_SPEED
end

function work.sell()
  local gold = save.gold()
  if not moves.visit(play.nearest "BuildingShop", "UIShop") or not moves.tap("UIShop", "小弹窗[0]") then return false end
  moves.pour()
  repeat
    local before = save.gold()
    moves.wait(0.6)
  until save.gold() == before
  return save.gold() > gold
end

-- The drill.

local BOARDING_STEP = { -2.1, -0.4 } -- From where it is parked, as are the corners of a ride.
local RIDE = { { 0, 9 }, { -6, 12 }, { -6, 17 }, { 0, 16 }, { 0, 5 } }

function work.is_driving() return game.shown "UIMinerYaogan" end

-- Once through the field and back to the bay. It worked if that has brought ore.
function work.drive(yard)
  local function beside(offset) return { x = yard.x + offset[1], z = yard.z + offset[2] } end
  moves.walk(beside(BOARDING_STEP), work.is_driving)
  if not moves.wait(4, work.is_driving) then return false end
  local ore = save.ore()
  for _, corner in ipairs(RIDE) do moves.walk(beside(corner)) end
  moves.walk(beside { 0, -1 }, function() return not work.is_driving() end)
  return moves.wait(5, function() return not work.is_driving() and save.ore() > ore end)
end

return work
