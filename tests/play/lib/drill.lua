-- Driving the drill, by real touches.
local play = require "play"
local drill = {}

local BOARDING_STEP = { -2.1, -0.4 } -- From where it is parked.
local TURNING_CIRCLE = 4
local yard

function drill.is_driving() return game.shown "UIMinerYaogan" end
function drill.blocks() return game.find "BuildingBlock" end

local function steer(x, z, seconds, done)
  for _ = 1, seconds do
    play.take_prop()
    if game.walk_to(x, z, 1, done) or done and done() then return end
  end
end

function drill.board()
  yard = play.nearest "BuildingVehicle"
  steer(yard.x + BOARDING_STEP[1], yard.z + BOARDING_STEP[2], 60, drill.is_driving)
  game.wait_until(drill.is_driving, 5)
  steer(yard.x, yard.z + 5, 5) -- Out of the bay before it opens.
end

-- The nearest block that is not within its turning circle.
local function next_block()
  local here, best = game.player(), nil
  for _, block in ipairs(drill.blocks()) do
    block.away = play.distance(here, block)
    if block.away > TURNING_CIRCLE and (not best or block.away < best.away) then best = block end
  end
  return best
end

-- Drives from block to block until only so many stand.
function drill.dig_until(left)
  local deadline = game.clock() + 600
  while #drill.blocks() > left do
    assert(game.clock() < deadline, "the blocks do not give way")
    local block = next_block()
    steer(block.x, block.z, 4)
  end
end

-- Back into the bay, as far as the step in which the player gets out and the load sets off.
function drill.park()
  steer(yard.x, yard.z + 5, 30)
  steer(yard.x, yard.z - 1, 10, function() return not drill.is_driving() end)
  assert(not drill.is_driving(), "he is still aboard")
end

-- Parks, and waits for the load to be paid.
function drill.alight()
  drill.park()
  game.wait(3)
end

return drill
