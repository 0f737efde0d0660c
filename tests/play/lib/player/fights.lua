-- Fighting: battles, lairs and raids.
local land, moves, play = require "player.land", require "player.moves", require "play"
local save, work = require "player.save", require "player.work"
local fights = {}

local STRIKING_DISTANCE = 1.5
local RAIDER_NOTICE = 5
local LONGEST_FIGHT = 400 -- Seconds.
local REST = 120
local SHORT_TRIP = 70     -- After a longer one he goes home to spend his winnings.

local beaten_with -- The gear with which he last lost; he waits for better.

local function gear() return save.weapon() + save.armour() + save.island_armour() end

local function nearest_monster(wanted)
  local here, best, least = game.player(), nil, math.huge
  for _, monster in ipairs(game.monsters()) do
    local away = play.distance(here, monster)
    if away < least and (not wanted or wanted(monster, away)) then best, least = monster, away end
  end
  return best, least
end

-- One moment of a fight. False if there is nobody to fight.
local function engage(wanted)
  local monster, away = nearest_monster(wanted)
  if not monster then return false end
  if away > STRIKING_DISTANCE then moves.head_for(monster, math.min(0.1 + away / 12, 0.9)) end
  moves.wait(0.2)
  return true
end

local function fight_until(is_over, turn)
  local deadline = game.clock() + LONGEST_FIGHT
  while not is_over() do
    assert(game.clock() < deadline, "the fight does not end")
    turn()
  end
end

local function defeats() return (moves.answered.UIBattleFail or 0) + (moves.answered.UIBattleHomeFail or 0) end
local known_defeats = 0

-- Whether he dares to meet monsters of that level.
function fights.dares(level)
  if defeats() > known_defeats then known_defeats, beaten_with = defeats(), gear() end
  return gear() ~= beaten_with and level <= save.weapon() + 1
end

-- At home.

local function is_on_him(monster, away) return away < RAIDER_NOTICE and land.tile_at(monster) and land.can_reach(monster) end

function fights.is_attacked() return nearest_monster(is_on_him) ~= nil end

function fights.defend()
  fight_until(function() return not fights.is_attacked() end, function() engage(is_on_him) end)
  return true
end

function fights.take_lair(lair)
  local function is_guard(monster) return land.tile_at(monster) and land.island_at(monster) == lair.island end
  local function is_taken() return save.is_taken(lair.island) end
  fight_until(is_taken, function()
    if engage(is_guard) then return end
    -- Guards show only in view, so he looks round the island.
    local tiles = {}
    for _, row in ipairs(save.rows "map") do tiles[#tiles + 1] = row.island == lair.island and row or nil end
    moves.head_for(play.place_of(tiles[game.clock() // 5 % #tiles + 1]), 4, function() return nearest_monster(is_guard) end)
  end)
  moves.wait(3) -- The camera shows the lair.
  return true
end

function fights.free_merchant(cage, id)
  moves.walk({ x = cage.x, z = cage.z - 1.5 })
  return moves.wait(10, function() return save.is_freed(id) end)
end

-- Battles.

local rested_at = 0

-- Keeps him at home for a while.
function fights.rest() rested_at = game.clock() + REST end

function fights.wants_battle()
  return game.clock() >= rested_at and save.entries() > 0 and save.battle() < #save.rows "battle" and fights.dares(save.battle())
end

local left_home = 0

function fights.sail()
  left_home = game.clock()
  moves.enter(play.nearest("BuildingBoatHome").zone, function() return false end)
  moves.wait(2) -- The voyage abandons this.
  return false
end

local function has_company() return #game.monsters() > 0 end

local function raise_defence(button)
  if #game.find "BuildingBattleUnbuild" == 0 then return end
  while save.ore() < save.global "plotPriceLabel" and not has_company() do work.mine_a_rock() end
  local plot = play.nearest "BuildingBattleUnbuild"
  moves.walk({ x = plot.x, z = plot.z - 0.8 }, has_company)
  if not has_company() and moves.tap("UIBattleBuildSelect", button) then moves.pour() end
end

local function buy_island_armour()
  local healer, armour = game.find("BuildingTreatmentsForIsland")[1], save.rows("armor_level_island")[save.island_armour() + 1]
  if not (healer and healer.zone and armour) or save.gems() < 4 * armour.coin or save.island_armour() > save.world() then return end
  if moves.visit(healer, "UITreatmentsForIsland") then moves.tap("UITreatmentsForIsland", "获取") end
end

-- From the landing to the next battle, or home.
function fights.play_battle()
  local claimed = moves.answered.UIBattleVictory
  raise_defence "塔楼按钮"
  raise_defence "兵营按钮"
  fight_until(function() return moves.answered.UIBattleVictory ~= claimed end, function()
    if not engage() then work.mine_a_rock() end
  end)
  moves.wait(2)
  buy_island_armour()
  local goes_on = fights.wants_battle() and game.clock() - left_home < SHORT_TRIP
  moves.walk(play.nearest(goes_on and "BuildingSign" or "BuildingBoat").zone)
  moves.wait(5) -- The voyage abandons this.
  error "the boat does not leave"
end

return fights
