-- runs: pay ad cut_short reload
-- Taken lairs become mines, for ore or for an ad, and stay so even when the app is killed at the moment of paying.
local play, fights, check, shot = require "play", require "fights", require "check", require "shot"

local run = ...

local function count(class) return #game.find(class) end

local function dearest()
  local price = 0
  for _, row in ipairs(play.rows "monster_land") do price = math.max(price, row.worldId == 1 and row.cost or 0) end
  return price
end

if run == "pay" then
  local sites = {}
  for _, site in ipairs(play.rows "Buildings") do sites[#sites + 1] = site.name end
  play.skip_ahead { house = 9, stage = 9, ore = 3 * dearest(), built = sites }
  for island = 1, 6 do game.set_pref(island .. "_IsCaveUnLock", 1) end
end
play.start()
game.wait(1)

if run == "reload" then
  check.equal(count "BuildingMonsterbirthHome", 0, "lairs")
  check.equal(count "BuildingNewines", 4, "mines, with that of the home island")
  return assert(game.steerable(), "the player is held")
end

local lair, mines, ore = play.nearest "BuildingMonsterbirthHome", count "BuildingNewines", play.ore()
game.teleport(lair.x, lair.z - 4.5)
game.wait(1)
if run == "cut_short" then
  fights.enter_lair(lair)
  play.tap("UMonsterNewines", "金币升级")
  game.kill()
end

fights.convert_lair(lair, run == "ad")
shot("converted_" .. run)
check.equal(count "BuildingNewines", mines + 1, "mines")
check.equal(play.ore() < ore, run == "pay", "ore taken")
assert(game.walk_to(lair.x, lair.z - 4.5, 5), "the player is held")
