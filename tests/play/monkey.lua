-- Random drags, taps, double taps, pauses, clock jumps and ad outcomes, from the save in the data folder.
-- Arguments: the minutes to play, and the seed of the monkey's own choices. tools/survive runs it at length.
-- runs: 6
local play = require "play"

local minutes, seed = tonumber((...)), tonumber((select(2, ...))) or 1
local WIDTH, HEIGHT = 540, 960
local TRAP_SECONDS = 30      -- Held, with nothing to tap but the HUD.
local ENDLESS_SECONDS = 600  -- Held, whatever is tapped.
local CURRENCIES = { "TotalOrc", "battleTotalOrc", "TotalGold", "TotalGemstone" }

math.randomseed(seed)
local function pick(list) return list[math.random(math.max(#list, 1))] end

local played = 0
local function wait(seconds)
  game.wait(seconds)
  played = played + seconds
end

local function tap(point)
  game.touch(point.x, point.y)
  wait(1 / 60)
  game.release()
  wait(1 / 60)
end

local function anywhere() return { x = math.random(WIDTH), y = math.random(HEIGHT) } end
local function is_held() return not game.steerable() or game.time_scale() == 0 end

local function panel_buttons()
  local buttons = {}
  for _, button in ipairs(game.buttons()) do
    if not button.path:find "/SafeArea/" then buttons[#buttons + 1] = button end
  end
  return buttons
end

local function drag()
  local from, to = anywhere(), anywhere()
  game.touch(from.x, from.y)
  wait(1 / 60)
  game.touch(to.x, to.y)
  wait(math.random() * 2)
  game.release()
end

-- Random drags alone would seldom reach a building.
local function visit()
  local thing = pick(game.find(pick { "OreSite", "OreSite", "BuildingObj", "RoadUnLock", "BuildingRockParent" }))
  local goal = pick(game.monsters()) or thing and (thing.zone or thing)
  if not goal or not game.player() then return end
  local start = game.clock()
  game.walk_to(goal.x, goal.z, 12, is_held)
  played = played + game.clock() - start
  wait(math.random() * 2)
end

local function press()
  local button = math.random(5) > 1 and pick(panel_buttons()) or pick(game.buttons())
  if not button then return end
  tap(button)
  if math.random(3) == 1 then tap(button) end
  wait(math.random() * 0.6)
end

local function change_ads()
  game.ads {
    rewarded = pick { "reward", "reward", "skip", "fail", "none" }, interstitial = pick { "show", "none" },
    seconds = pick { 0.1, 1, 4 }, revenue = pick { 0, 0.02 },
  }
end

local function jump_clock() game.clock(game.clock() + pick { -86400, -3600, -45, 45, 3600, 86400 }) end

-- So that it can afford what it presses.
local function find_money()
  for _, key in ipairs { "TotalOrc", "TotalGold", "TotalGemstone" } do
    game.set_pref(key, tostring(math.min((tonumber(game.pref(key)) or 0) * 3 + 500, 1 << 50)))
  end
end

local WHIMS = {
  { 20, drag }, { 25, visit }, { 35, press }, { 6, function() tap(anywhere()) end }, { 5, change_ads },
  { 3, function() game.away(pick { 0, 5, 400, 20000 }) end }, { 2, jump_clock }, { 1, find_money },
  { 3, function() wait(math.random() * 5) end },
}

local function follow_whim()
  local draw = math.random(100)
  for _, whim in ipairs(WHIMS) do
    draw = draw - whim[1]
    if draw <= 0 then return whim[2]() end
  end
end

local last_free, last_way_out = 0, 0

local function check()
  local problems = game.errors()
  assert(#problems == 0, problems[1])
  for _, key in ipairs(CURRENCIES) do assert((tonumber(game.pref(key)) or 0) >= 0, key .. " is negative") end
  if not is_held() then last_free = played end
  if not is_held() or game.ad() or #panel_buttons() > 0 then last_way_out = played end
  if played - last_way_out > TRAP_SECONDS or played - last_free > ENDLESS_SECONDS then
    error(("held in %s at time scale %g, with %s"):format(game.scene(), game.time_scale(), table.concat(game.panels(), ", ")))
  end
  for _, drain in ipairs { game.log, game.events, game.sounds } do drain() end
end

play.start()
local survived, failure = pcall(function()
  while played < minutes * 60 do
    follow_whim()
    wait(1 / 60)
    check()
  end
end)
if not survived then
  require "shot" "monkey-stopped"
  error(("after %.0f s: %s"):format(played, failure), 0)
end
