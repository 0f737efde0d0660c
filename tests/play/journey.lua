-- The whole game, played by touch from whatever the save holds. From a new save it also checks the pace.
-- docs/pacing.md explains the arguments: until=MILESTONE minutes=N shots=FOLDER cohort=NAME verbose
local player, diary, save = require "player", require "player.diary", require "player.save"
local land, moves, play = require "player.land", require "player.moves", require "play"

-- Least and most minutes of play.
local PACE = { house = { 0, 1 }, shop = { 0, 3 }, battle = { 0, 12 }, world2 = { 30, 60 }, ["end"] = { 120, 240 } }
local LONGEST_WAIT = 4 -- Minutes between two purchases in the first world.
local LEAST_VICTORIES = 10

local options = { ["until"] = "end", minutes = math.huge, shots = os.getenv "SKERRY_SHOTS" or "", cohort = "", verbose = false }
for _, argument in ipairs { ... } do
  local name, value = argument:match "^(%w+)=?(.*)$"
  assert(options[name] ~= nil, "unknown argument " .. argument)
  options[name] = tonumber(value) or value
end

-- Makes it the only cohort that a new player can draw.
local function join(cohort)
  local text = game.asset("Tables/Channel"):gsub("(\n%d+\t)([^\t]+)\t[^\t]+", function(id, name)
    return id .. name .. (name == cohort and "\t1" or "\t0")
  end)
  game.set_asset("Tables/Channel", text)
end

local function check_cohort(cohort)
  assert(save.cohort() == cohort, "the cohort is " .. save.cohort())
  assert(game.loaded "Demo1_channel" == (cohort:find "submarine" ~= nil), "the scenes are another cohort's")
end

local function check_pace()
  for name, limits in pairs(PACE) do
    local minutes = diary.reached[name]
    local is_early, is_late = minutes and minutes < limits[1], (minutes or diary.minutes()) > limits[2]
    assert(not (is_early or is_late), ("%s belongs between minutes %d and %d"):format(name, limits[1], limits[2]))
  end
  local wait = diary.longest_wait[1]
  assert(not wait or wait.minutes <= LONGEST_WAIT, wait and "too long a wait for " .. wait.before)
end

local function check_nothing_is_left()
  assert(save.battle() > LEAST_VICTORIES, "too few victories")
  for _, site in ipairs(play.rows "Buildings") do
    local is_built = game.pref(site.id .. "_BuildUnLock" .. site.worldId) == 1
    assert(is_built or site.Rock == 0, ("%s of world %d is not built"):format(site.name, site.worldId))
  end
  land.survey()
  assert(land.closed() == 0, "roads are still closed")
end

local function journey()
  local is_new = save.is_new()
  if options.cohort ~= "" then join(options.cohort) end
  player.start()
  if options.cohort ~= "" then check_cohort(options.cohort) end

  local last_minute = diary.minutes() + options.minutes
  while not (diary.reached[options["until"]] or diary.reached["end"]) and diary.minutes() < last_minute do
    for _, name in ipairs(player.take_turn(options.verbose)) do
      diary.say("%-14s weapon %d, armour %d, battle %d, %d gems", name, save.weapon(), save.armour(), save.battle(), save.gems())
      if options.shots ~= "" then game.screenshot(("%s/%s.png"):format(options.shots, name)) end
    end
  end

  for world = 1, save.world() do
    local wait = diary.longest_wait[world]
    if wait then diary.say("longest wait in world %d: %.1f minutes, for %s", world, wait.minutes, wait.before) end
  end
  diary.say("defeats: %d in battle, %d at home", moves.answered.UIBattleFail or 0, moves.answered.UIBattleHomeFail or 0)
  assert(diary.reached[options["until"]] or not diary.reached["end"], "there is no milestone " .. options["until"])
  if is_new then check_pace() end
  if diary.reached["end"] then check_nothing_is_left() end
end

local finished, failure = pcall(journey)
if finished then return end
diary.say("stopped in %s", game.scene())
if options.shots ~= "" then game.screenshot(options.shots .. "/stopped.png") end
error(failure, 0)
