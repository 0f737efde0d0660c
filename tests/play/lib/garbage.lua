-- Spoils saved values, and checks that the game still starts and plays, and that the other values survive.
local battle, play = require "battle", require "play"
local garbage = {}

-- Each kind gives what takes the place of a value.
garbage.kinds = {
  words = function() return "{;\0not,a|number;" end,
  fraction = function() return 0.5 end,
  huge = function(value) return type(value) == "string" and tostring(math.maxinteger) or 0x7fffffff end,
  negative = function(value) return type(value) == "string" and tostring(math.mininteger) or -0x80000000 end,
}

-- What must never go down unless it is the value that was spoiled.
local function is_progress(key)
  return key == "mainCityData_LV" or key == "TotalGold" or key == "BattleMangerLevel" or key:find "UnLock"
end

-- Leaves a save with the first island built up and lived on.
function garbage.play_a_save()
  battle.skip_ahead { dock = true, ore = 500, gold = 500, level = 2 }
  play.start()
  play.mine_until(play.ore() + 20)
  play.sell(true)
  game.away(3600)
  game.wait(3)
end

local function play_a_little()
  play.start()
  game.wait(3)
  local rock = play.nearest "BuildingRockParent"
  game.teleport(rock.x, rock.z - 1.7)
  game.wait(3)
  for _, class in ipairs { "BuildingHome", "BuildingShop", "BuildingWeapon" } do
    for _, building in ipairs(game.find(class)) do
      if building.zone then game.teleport(building.zone.x, building.zone.z) end
      game.wait(1)
    end
  end
  game.away(600)
  game.wait(1)
  assert(game.player().hp > 0, "the player lives")
end

-- Spoils every key that `chosen` accepts, then boots and plays. Returns the warnings about saved values.
function garbage.try(kind, chosen)
  local good = game.prefs()
  for key, value in pairs(good) do
    if chosen(key) then game.set_pref(key, garbage.kinds[kind](value)) end
  end
  play_a_little()
  for key, value in pairs(good) do
    if is_progress(key) and not chosen(key) then
      assert(tonumber(game.pref(key)) >= tonumber(value), key .. " has gone down")
    end
  end
  local warnings = {}
  for _, line in ipairs(game.log()) do
    if line:find "^The saved value" then warnings[#warnings + 1] = line end
  end
  return warnings
end

return garbage
