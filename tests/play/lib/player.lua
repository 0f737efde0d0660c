-- A sensible player, who goes on from whatever the save holds, by touches alone and without a rewarded ad.
local diary, errands, fights = require "player.diary", require "player.errands", require "player.fights"
local land, moves, play, save = require "player.land", require "player.moves", require "play", require "player.save"
local player = {}

local MOST_FAILURES = 3   -- Of one errand in a row.
local STALL_MINUTES = 20  -- Without a purchase.

local failures = {}

local function run_errand(verbose)
  local errand = errands.next()
  if not errand.is_routine then land.forget() end
  local is_purchase = errand.ore or errand.gold or errand.gems
  if not errand.run() then
    diary.say("no luck with %s", errand.name)
    failures[errand.name] = (failures[errand.name] or 0) + 1
    return assert(failures[errand.name] < MOST_FAILURES, "there is no getting past " .. errand.name)
  end
  failures[errand.name] = nil
  if is_purchase then diary.note_purchase(errand.name) end
  if verbose and not errand.is_routine then diary.say("    %s %s", errand.name, is_purchase or "") end
end

-- Boots the game, with the clock where the save left it.
function player.start()
  game.clock(save.latest_time() or game.clock())
  game.ads { rewarded = "none" }
  play.start()
  if save.pile_waits() then fights.rest() end -- Or a run of short sessions would get no further than the landing.
  diary.open()
end

-- Runs one errand or plays one battle, and returns the milestones reached. A logged error, a stall or a trap raises one.
function player.take_turn(verbose)
  moves.get_free()
  moves.try(game.scene() == "GameBattle" and fights.play_battle or function() run_errand(verbose) end)
  moves.get_free()

  local problems = game.errors()
  assert(#problems == 0, problems[1])
  assert(diary.minutes_since_purchase() < STALL_MINUTES, "there has long been nothing to buy")
  for _, drain in ipairs { game.log, game.events, game.sounds } do drain() end
  return diary.update()
end

return player
