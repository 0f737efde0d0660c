-- runs: fall take reload
-- The lair that guards the first world's merchant: the player falls to it, comes back stronger, and frees the merchant.
local play, fights, check, shot = require "play", require "fights", require "check", require "shot"

local run, ISLAND = ..., 5

local function count_events(name)
  local count = 0
  for _, event in ipairs(game.events()) do
    if event.name == name and event.service == "event" then count = count + 1 end
  end
  return count
end

local function merchants_lair()
  local merchant = play.nearest "BuildingWeaponBusinessman"
  for _, lair in ipairs(game.find "BuildingMonsterbirthHome") do
    if play.distance(lair, merchant) < 15 then return lair end
  end
end

if run == "fall" then play.skip_ahead { house = 7, stage = 7 } end
if run == "take" then fights.set_gear(7) end
play.start()
game.wait(1)
local lair, home = merchants_lair(), game.player()
local bridge = { x = lair.x + 2 * 5.98, z = lair.z + 2 * 5.98 }

if run == "fall" then
  game.teleport(lair.x, lair.z - 6)
  game.wait_until(function() return game.shown "UIWarn" end, 1)
  check.equal(game.pref "Buildings_Fight_island_in", 1)
  check.equal(count_events "homefight_in", 1)
  game.wait_until(function() return game.shown "UIBattleHomeFail" end, 90)
  shot "home_defeat"

  fights.respawn()
  check.equal(game.player().hp, game.player().max_hp, "HP after the respawn")
  assert(play.distance(game.player(), home) < 6, "he is not back at home")
  assert(game.walk_to(home.x, home.z - 2, 5), "he cannot walk")
  game.wait(10)
  check.equal(#fights.monsters_near(game.player(), 15), 0, "monsters that followed him home")
  check.equal(game.pref(ISLAND .. "_IsCaveUnLock"), nil)
elseif run == "take" then
  game.teleport(bridge.x, bridge.z)
  local turn = 0
  assert(fights.take_island(lair, function()
    turn = turn + 1
    if turn == 18 then shot "lair_fight" end
  end), "the player fell")
  game.wait(0.5)
  shot "lair_taken"
  check.equal(game.pref(ISLAND .. "_IsCaveUnLock"), 1)
  check.equal(count_events "homefight_V", 1)
  check.equal(play.gold(), 0, "gold dropped at home")
  play.tap("UIMonsterbirthHome", "下一关")
  game.wait(2.5)

  fights.free_merchant()
  shot "merchant_freed"
else
  game.teleport(lair.x, lair.z - 5)
  game.wait(3)
  check.equal(#fights.monsters_near(lair, 15), 0, "monsters on a taken island")
  assert(not game.shown "UIMonsterbirthHome" and not game.shown "UIWarn", "a taken island is announced again")
  fights.enter_lair(lair)
  game.wait(0.5)
  shot "lair_offer"
  assert(not game.tap("UMonsterNewines", "金币升级"), "a conversion without ore")
  game.walk_to(lair.x, lair.z - 5, 3)
  game.wait(0.5)
  assert(not game.shown "UMonsterNewines", "the offer follows the player")
end
