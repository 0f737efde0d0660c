-- What there is to do at home, and which of it comes next.
--
-- An errand is `{ name, run }`, where `run` returns whether it worked. A purchase also has its price in `ore`, `gold`
-- or `gems`, and may have an `appeal`, by which it seems that much cheaper.
local diary, fights, land, moves = require "player.diary", require "player.fights", require "player.land", require "player.moves"
local play, save, work = require "play", require "player.save", require "player.work"
local errands = {}

local MINE_PAYBACK_MINUTES = 12
local NEW_MINE_PRICE_SECONDS = 20 -- Of mining; he pays no more for a level of a new mine.
local SAILING_MINUTES = 0.6
local DETOUR = 45 -- The longest walk for the rare rock or the submarine.
local SECONDS_BETWEEN_DIVES = 420

local function lairs() return land.find "BuildingMonsterbirthHome" end

-- Opens a building's panel and presses a button. It worked if `level()` has risen.
local function buying(building, panel, button, level)
  return function()
    local before = level()
    if type(building) == "string" then building = play.nearest(building) end
    if not moves.visit(building, panel) or not moves.tap(panel, button) then return false end
    return moves.wait(2, function() return level() > before end)
  end
end

local function as_level(is_done, ...)
  local arguments = { ... }
  return function() return is_done(table.unpack(arguments)) and 1 or 0 end
end

-- Purchases. Each of these lists its offers through `offer`.

local function sites(offer)
  for _, site in ipairs(game.sites()) do
    local is_unlocked = save.row("Buildings", { name = site.name }).HomeLv <= save.house()
    if is_unlocked and site.ore > 0 and land.can_reach(site) then
      offer { name = site.name, ore = site.ore, appeal = 2, needed = true, run = function()
        local ore = save.ore()
        moves.enter(site.zone, function() return save.ore() < ore end)
        moves.pour()
        return moves.wait(5, function() return save.is_built(site.name) end) and not moves.wait(1)
      end }
    end
  end
end

local function roads(offer)
  for _, row in ipairs(land.for_sale()) do
    local remaining = tonumber(game.pref(row.id .. "_Cost")) or 0
    offer { name = "road " .. row.id, gold = remaining > 0 and remaining or row.cost, needed = true, run = function()
      local function is_open() return game.pref(row.id .. "_IsUnLock") == 1 end
      local function offer_in_the_sea()
        for _, road in ipairs(game.find "RoadUnLock") do
          if play.distance(road, play.place_of(row)) < 1 then return road end
        end
      end
      if moves.wait(3, offer_in_the_sea) then moves.enter(offer_in_the_sea().zone, is_open) end
      return moves.wait(4, is_open)
    end }
  end
end

local function house(offer)
  local next_level = save.rows("maincity")[save.house() + 1]
  if save.house() == 0 or not next_level then return end
  offer {
    name = "house " .. next_level.lv, [save.pays_house_in_gold() and "gold" or "ore"] = next_level.UpgradeRequiresOre,
    last = true, run = buying("BuildingHome", "UIMainCity", "升级调用", save.house),
  }
end

local function gear(offer)
  if not save.is_built "smithy" then return end
  local weapons, weapon, armour = save.rows "weapon_level_1", save.weapon(), save.armour()
  if weapons[weapon + 1] then
    offer { name = "weapon " .. weapon + 1, gold = weapons[weapon].coin,
      run = buying("BuildingWeapon", "UIBlacksmith", "武器升级", save.forged_weapon) }
  end
  if armour < weapon then
    offer { name = "armour " .. armour + 1, gold = save.rows("armor_level")[armour].coin,
      run = buying("BuildingWeapon", "UIBlacksmith", "盔甲升级", save.armour) }
  end
end

local function mine(offer)
  local building, is_machine = land.find("BuildingMine")[1], save.is_built "mine1"
  if not (building and (is_machine or save.is_built "mine2")) then return end
  local tile = land.tile_at(building).row
  local key = ("%sMineRock%d_%d0%s"):format(is_machine and "G" or "", tile.mapX, tile.mapY, save.suffix())
  local function level() return game.pref(key) end
  local levels = save.rows(is_machine and "miningMachine" or "GiantRock")
  local now, next_level = levels[level()], levels[level() + 1]
  if not next_level then return end
  local gain = (next_level.miningEfficiency - now.miningEfficiency) * save.revenue()
  if now.upgradeCostGold * save.ore_per_gold() < gain * MINE_PAYBACK_MINUTES then
    offer { name = "mine " .. next_level.lv, gold = now.upgradeCostGold, run = buying(building, "UIMiningMachine", "金币升级", level) }
  end
end

local function new_mines(offer)
  for _, building in ipairs(land.find "BuildingNewines") do
    local island = building.island
    if save.has_new_mine(island) then
      local function level() return save.new_mine_level(island) end
      local function miners() return save.miners(island) end
      local row = save.row("newmines", { landid = island, lv = level() })
      local is_cheap = row.upgradeCostGold * save.ore_per_gold() < NEW_MINE_PRICE_SECONDS * work.income()
      local is_near = land.walk_length(game.player(), building) < 20
      if is_cheap and is_near and save.row("newmines", { landid = island, lv = level() + 1 }) then
        offer { name = ("new mine %d, level %d"):format(island, level() + 1), gold = row.upgradeCostGold,
          run = buying(building, "UINewines", "金币升级", level) }
      end
      if miners() == 0 then
        offer { name = "miner at " .. island, gems = tonumber(row.minerValue:match "%d+"),
          run = buying(building, "UINewines", "下方按钮", miners) }
      end
    end
  end
end

local function conversions(offer)
  for _, lair in ipairs(lairs()) do
    if save.is_taken(lair.island) and not save.is_converted(lair.island) then
      offer { name = "mine in lair " .. lair.island, ore = save.row("monster_land", { landId = lair.island }).cost, needed = true,
        run = buying(lair, "UMonsterNewines", "金币升级", as_level(save.is_converted, lair.island)) }
    end
  end
end

local function merchant_of(cage) return save.rows("weapon_businessman")[save.row("monster_land", { landId = cage.island }).wbid] end

local function merchants(offer)
  for _, cage in ipairs(land.find "BuildingWeaponBusinessman") do
    local weapon = merchant_of(cage)
    if save.is_freed(weapon.id) and not save.is_bought(weapon.id) then
      local stall = { zone = { x = cage.x, z = cage.z - 2.2 } }
      offer { name = weapon.weapModel, gems = weapon.cost,
        run = buying(stall, "UIWeaponBusinessman", "获取", as_level(save.is_bought, weapon.id)) }
    end
  end
end

-- In ore.
local function price(purchase) return purchase.ore or (purchase.gold or 0) * save.ore_per_gold() end

local function can_afford(purchase)
  return save.ore() >= (purchase.ore or 0) and save.gold() >= (purchase.gold or 0) and save.gems() >= (purchase.gems or 0)
end

-- What he saves for: the cheapest thing, but the house only once its level has nothing more to open. The second result
-- is whether anything remains that he would not leave the world without.
local function next_purchase()
  local offers, has_needs = {}, false
  for _, list in ipairs { sites, roads, gear, mine, new_mines, conversions, merchants, house } do
    list(function(offer)
      local can_earn = offer.ore or can_afford(offer) or offer.gold and save.is_built "shop"
      if can_earn and not (offer.last and has_needs) then offers[#offers + 1] = offer end
      has_needs = has_needs or offer.needed or offer.last
    end)
  end
  local best, least
  for _, offer in ipairs(offers) do
    local felt = price(offer) / (offer.appeal or 1)
    if not best or felt < least then best, least = offer, felt end
  end
  return best, has_needs
end

-- Errands that cost nothing. Each returns one if it is due.

local function pile()
  return save.pile_waits() and { name = "the waiting ore", run = function()
    return moves.enter(play.nearest("BuildingHomeStone").zone, function() return not save.pile_waits() end)
  end }
end

local function raid() return fights.is_attacked() and { name = "defence", run = fights.defend } end

local function forged_weapon()
  return save.forged_weapon() > 0 and { name = "the forged weapon", run = function()
    local function is_taken() return save.forged_weapon() == 0 end
    if not moves.wait(1.4, is_taken) then moves.walk(play.nearest "DropMove", is_taken) end
    return moves.wait(2, is_taken)
  end }
end

local function emptying(name, building, store)
  return work.is_worth_a_walk(store(), building) and { name = name, run = function()
    local before = store()
    moves.enter(building.zone, function() return store() < before end)
    return moves.wait(1, function() return store() < before end)
  end }
end

local function stores()
  local mine_building = land.find("BuildingMine")[1]
  local errand = mine_building and emptying("the mine's ore", mine_building, save.mine_pot)
  for _, building in ipairs(land.find "BuildingNewines") do
    errand = errand or emptying("a new mine's ore", building, function() return save.new_mine_store(building.island) end)
  end
  return errand
end

-- His ore stays behind, so he sails when he has just spent it.
local function battle()
  return save.is_built "boat" and diary.minutes_since_purchase() < SAILING_MINUTES and fights.wants_battle() and { name = "the dock", run = fights.sail }
end

local function lair()
  for _, found in ipairs(lairs()) do
    local level = tonumber(save.row("monster_land", { landId = found.island }).monster:match ";(%d+)")
    if not save.is_taken(found.island) and fights.dares(level) then
      return { name = "lair " .. found.island, run = function() return fights.take_lair(found) end }
    end
  end
end

local function cage()
  for _, found in ipairs(land.find "BuildingWeaponBusinessman") do
    local id = merchant_of(found).id
    if save.is_taken(found.island) and not save.is_freed(id) then
      return { name = "the cage", run = function() return fights.free_merchant(found, id) end }
    end
  end
end

local function visitor()
  return save.is_built "misteryman" and save.task_is_done() and { name = "the visitor's task", run = function()
    if not moves.visit(play.nearest "BuildingMysterious", "UIMysterious") then return not save.task_is_done() end
    return moves.tap("UIMysterious", "交付任务") and moves.tap("UIMysterious", "关闭获得宠物")
  end }
end

local rare_rock_due = 0

local function rare_rock()
  local grade = save.house() > 0 and save.rows("RareRock")[save.rows("maincity")[save.house()].RareOreGrade]
  local rock = grade and game.clock() >= rare_rock_due and land.find("BuildingRareRock")[1]
  if not rock or land.walk_length(game.player(), rock) > DETOUR then return end
  return { name = "the rare rock", run = function()
    local gems = save.gems()
    moves.walk(rock, function() return play.distance(game.player(), rock) < 2.6 end)
    moves.wait(6, function() return save.gems() > gems end)
    moves.head_for(rock, 1)
    moves.wait(2)
    rare_rock_due = game.clock() + 2 * grade.RebirthTime
    return true
  end }
end

local submarine_due = 0

-- Its panel holds the player until he has claimed the last dive or started the next.
local function submarine()
  local wharf = game.clock() >= submarine_due and land.find("BuildingSubmarine")[1]
  if not wharf or land.walk_length(game.player(), wharf) > DETOUR then return end
  return { name = "the submarine", run = function()
    submarine_due = game.clock() + SECONDS_BETWEEN_DIVES
    local answers = moves.answered.UISubmarine
    moves.enter(wharf.zone, function() return moves.answered.UISubmarine ~= answers end)
    return true -- Nothing opens while it is away or recharging.
  end }
end

-- One ride in each world, for the fun of it.
local function drill()
  local yard = land.find("BuildingVehicle")[1]
  return yard and not save.has_drilled() and { name = "the drill", run = function() return work.drive(yard) end }
end

local function next_world()
  return { name = "the next world", run = function()
    local world = save.world()
    if not moves.tap("UIOre", "世界地图") or not moves.tap("UIWorld", ("Card/父节点/world%d/背景按钮"):format(world + 1)) then return false end
    moves.wait(2) -- The change of scene abandons this.
    return false
  end }
end

local MINING = { name = "mining", is_routine = true, run = function()
  work.mine_a_rock()
  return true
end }
local SELLING = { name = "selling", run = work.sell }

local function has_lairs_left()
  for _, found in ipairs(lairs()) do
    if not save.is_taken(found.island) then return true end
  end
  return false
end

local function first_due(kinds)
  for _, due in ipairs(kinds) do
    local errand = due()
    if errand then return errand end
  end
end

-- The purchase itself, or the sale that pays for it; nil while he has too little.
local function step_toward(purchase)
  if can_afford(purchase) then return purchase end
  return purchase.gold and save.gold() + save.ore() // save.ore_per_gold() >= purchase.gold and SELLING or nil
end

function errands.next()
  land.survey()
  local urgent = first_due { pile, raid, forged_weapon }
  if urgent then return urgent end

  local purchase, has_needs = next_purchase()
  local step = purchase and step_toward(purchase) or first_due { stores, visitor, cage, lair, battle, rare_rock, submarine, drill }
  if step then return step end

  local is_finished = save.house() == #save.rows "maincity" and not has_needs and not has_lairs_left()
  return is_finished and save.world() < #save.rows "world" and next_world() or MINING
end

return errands
