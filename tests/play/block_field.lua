-- runs: begin clear regrown alone
-- The drill: a ride cut short by a kill, the field cleared and paid for, its return, and the scene of its own.
local play, drill, check, shot = require "play", require "drill", require "check", require "shot"

local run = ...
local FIELD, DONE = 26 * 19, 100

if run == "begin" then
  play.skip_ahead { house = 5, stage = 5, built = { "shop" } }
end
game.ads { interstitial = "none" }
play.start()
game.wait(1)

if run == "begin" then
  check.equal(#drill.blocks(), FIELD, "blocks")
  local block = play.nearest "BuildingBlock"
  local yard = play.nearest "BuildingVehicle"
  play.walk { x = yard.x + 3.5, z = yard.z + 1.5 }
  shot "drill-yard"
  game.walk_to(yard.x + 3.5, block.z, 3, function() return game.shown "UITips" end)
  assert(game.shown "UITips", "on foot he is not told to fetch the drill")
  drill.board()
  drill.dig_until(FIELD - 60)
  game.set_pref("blocks_at_kill", #drill.blocks())
  game.step()
  game.kill()
elseif run == "clear" then
  assert(math.abs(#drill.blocks() - game.pref "blocks_at_kill") <= 3, "the broken blocks are back")
  local ore = play.ore()
  drill.board()
  drill.dig_until(FIELD // 2)
  game.touch(270, 200)
  game.step()
  game.touch(300, 330)
  game.wait(1)
  shot "drill-digging"
  local calls = game.draw().draw_calls
  game.release()
  assert(calls <= 40, calls .. " draw calls")
  drill.dig_until(DONE)
  check.equal(game.pref "stoneBreakOver1", 1, "the field is done")
  shot "drill-cleared"
  drill.alight()
  shot "drill-alighted"
  assert(play.ore() > ore, "the load was not paid")
elseif run == "regrown" then
  check.equal(#drill.blocks(), 0, "blocks of a spent field")
  game.wait_until(function() return game.pref "stoneBreakOver1" == 0 end, 300)
  check.equal(#drill.blocks(), FIELD, "blocks")
  -- A rider whose scene goes is set down, and steers again at home.
  drill.board()
  game.load_scene "Game"
  game.wait(5)
  assert(not drill.is_driving() and game.walk_to(game.player().x, game.player().z - 2, 5), "he is stuck")
else
  game.load_scene "GameStoneMiner"
  game.wait(3)
  assert(game.loaded "StoneMiner1" and game.shown "UIOre", "the scene is not ready")
  shot "drill-scene"
  local ore = play.ore()
  drill.board()
  drill.dig_until(FIELD - 40)
  drill.alight()
  assert(play.ore() > ore, "the load was not paid")
end
