-- runs: first second
-- The player mines by standing near a rock, carries the ore as blocks, and pours it where he is sent and nowhere else.
local check, shot = require "check", require "shot"

local function ore() return tonumber(game.pref("TotalOrc") or "0") end
local function blocks() return tonumber(game.pref("Rock_Backpack_num")) end

local function nearest(class)
  local player, best, least = game.player(), nil, math.huge
  for _, thing in ipairs(game.find(class)) do
    local distance = (thing.x - player.x) ^ 2 + (thing.z - player.z) ^ 2
    if distance < least then best, least = thing, distance end
  end
  return best
end

game.boot()
game.wait_until(game.player, 30)
game.wait(5)
check.equal(#game.find("GameInTheOre"), 1, "backpacks")
local house = nearest("BuildingHome")

if ... == "first" then
  local rock = nearest("BuildingRock")
  check.equal(game.walk_to(rock.x, rock.z, 10), true, "mining through to the rock's middle")
  game.wait(2)
  local mined = ore()
  assert(mined > 0, "no ore was mined")
  check.equal(blocks(), mined, "one block for each chunk")
  shot("backpack")

  game.teleport(house.x - 3, house.z)
  check.equal(game.walk_to(house.x + 3, house.z, 10), true, "walking past the house")
  assert(ore() >= mined, "walking past the house poured ore")

  check.equal(game.walk_to(house.x, house.z + 30, 4), false, "walking out to sea")
  check.near(game.player().y, house.y, 0.1, "the player's height")
  game.wait(2)
else
  local carried = ore()
  assert(blocks() > 0, "the blocks were not saved")
  check.equal(game.walk_to(house.zone.x, house.zone.z, 10), true, "walking to the house")
  game.wait(3)
  assert(ore() < carried and blocks() <= ore(), "the pour took neither ore nor blocks")
end
