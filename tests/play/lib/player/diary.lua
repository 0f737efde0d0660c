-- The record of a journey: when each milestone was reached, and the waits between purchases.
local save = require "player.save"
local diary = { reached = {}, longest_wait = {} }

local START_OF_TIME = game.clock()

function diary.minutes() return (game.clock() - START_OF_TIME) / 60 end

function diary.say(text, ...)
  local seconds = math.floor(game.clock() - START_OF_TIME)
  print(("%d:%02d:%02d  " .. text):format(seconds // 3600, seconds // 60 % 60, seconds % 60, ...))
end

-- The names of the milestones that this world shows now. Those of later worlds end in the world's number.
local function standing()
  local world, names = save.world(), {}
  local function add(name, is_reached) names[#names + 1] = is_reached and name or nil end
  add("world" .. world, world > 1)
  for _, site in ipairs(save.rows "Buildings") do
    add(site.name .. (world > 1 and "-" .. world or ""), site.Rock > 0 and save.is_built(site.name))
  end
  for level = 2, save.house() do add(("level%d-%d"):format(world, level), true) end
  for _, lair in ipairs(save.rows "monster_land") do add("lair" .. lair.landId, save.is_taken(lair.landId)) end
  for _, weapon in ipairs(save.rows "weapon_businessman") do add(weapon.weapModel, save.is_bought(weapon.id)) end
  add("battle", game.scene() == "GameBattle" or save.battle() > 1)
  for _, count in ipairs { 1, 5, 10, 15 } do add("victory" .. count, save.battle() > count) end
  add("end", world == #save.rows "world" and save.house() == #save.rows "maincity")
  return names
end

-- Notes the milestones that are new, and returns their names.
function diary.update()
  local new = {}
  for _, name in ipairs(standing()) do
    if not diary.reached[name] then diary.reached[name], new[#new + 1] = diary.minutes(), name end
  end
  return new
end

local last_purchase = 0

-- Begins the record of this run, with whatever the save has reached.
function diary.open()
  last_purchase = diary.minutes()
  diary.update()
end

function diary.minutes_since_purchase() return diary.minutes() - last_purchase end

function diary.note_purchase(name)
  local world, waited = save.world(), diary.minutes_since_purchase()
  if waited >= (diary.longest_wait[world] or { minutes = 0 }).minutes then
    diary.longest_wait[world] = { minutes = waited, before = name }
  end
  last_purchase = diary.minutes()
end

return diary
