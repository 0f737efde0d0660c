-- Spoils saved values, and checks that the game still starts and plays, and that the other values survive.
local play = require "play"
local garbage = {}

-- Each kind gives what takes the place of a value.
garbage.kinds = {
  words = function() return "{;\0not,a|number;" end,
  fraction = function() return 0.5 end,
  huge = function(value) return type(value) == "string" and tostring(math.maxinteger) or 0x7fffffff end,
  negative = function(value) return type(value) == "string" and tostring(math.mininteger) or -0x80000000 end,
}

-- What a longer game would have saved besides.
local LEVELS = {
  currentWorldIndex = 1, BoatHome_lv = 1, BattleMangerLevel = 2, WeaponData_LV = 2, CorseletData_LV = 2,
  CorseletData_LV_Island = 2, TowerLV = 1, BarracksLV = 1, Weapon_lv = 1, Treatments_lv = 1, Pet_lv = 1, Mysterious_lv = 1,
}

-- What must never go down unless it is the value that was spoiled.
function garbage.is_progress(key)
  return key == "mainCityData_LV" or key == "TotalGold" or key == "BattleMangerLevel" or key:find "UnLock"
end

-- Which of them are open depends on the garbage.
local function close_panels()
  for _, way_out in ipairs { { "UIPoPup", "确认" }, { "UIOfflineEarnings", "关闭" } } do
    if game.shown(way_out[1]) and game.tap(way_out[1], way_out[2]) then game.wait(0.5) end
  end
end

local function stand_in(building)
  game.teleport(building.zone.x, building.zone.z)
  game.wait(0.7)
  close_panels()
end

local function visit_buildings()
  local dock = game.find("BuildingBoatHome")[1]
  for _, building in ipairs(game.find "OreSite") do
    if building.zone and not (dock and play.distance(building, dock) == 0) then stand_in(building) end
  end
end

-- Sails if the dock allows it, and stays for the first seconds of the battle.
local function visit_a_battle()
  local dock = game.find("BuildingBoatHome")[1]
  if dock then stand_in(dock) end
  if game.shown "UIBoat" then game.tap("UIBoat", "按钮") end
  game.wait(10)
end

local function play_a_little()
  play.start()
  game.wait(3)
  close_panels()
  local rock = play.nearest "BuildingRockParent"
  game.teleport(rock.x, rock.z - 1.7)
  game.wait(3)
  visit_buildings()
  game.away(600)
  game.wait(1)
  close_panels()
  visit_a_battle()
  assert(game.player().hp > 0, "the player lives")
end

-- Leaves a save with the first world built up and lived in.
function garbage.play_a_save()
  local built = {}
  for _, site in ipairs(play.rows "Buildings") do built[#built + 1] = site.name end
  play.skip_ahead { house = 8, stage = 99, ore = 500, gold = 500, built = built }
  for key, value in pairs(LEVELS) do game.set_pref(key, value) end
  play_a_little()
  assert(game.scene() == "GameBattle", "a sound save reaches the battle")
end

-- Spoils every key that `chosen` accepts, then boots and plays. Returns the warnings about saved values.
function garbage.try(kind, chosen)
  local good = game.prefs()
  for key, value in pairs(good) do
    if chosen(key) then game.set_pref(key, garbage.kinds[kind](value)) end
  end
  play_a_little()
  for key, value in pairs(good) do
    if garbage.is_progress(key) and not chosen(key) then
      assert(tonumber(game.pref(key)) >= tonumber(value), key .. " has gone down")
    end
  end
  -- A cohort that the table lacks is reported at each use, and plays on the base tables.
  for _, line in ipairs(game.errors()) do assert(line:find "^GetChannelData", line) end

  local warnings = {}
  for _, line in ipairs(game.log()) do
    if line:find "^The saved value" then warnings[#warnings + 1] = line end
  end
  return warnings
end

return garbage
