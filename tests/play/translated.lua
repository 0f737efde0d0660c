-- The first world in another language: at every tap, each label that shows fits and is translated.
-- runs: Russian
local player, diary = require "player", require "player.diary"

local language = ...
local SMALLEST = 0.55
local NO_LATIN = { Arabic = true, ChineseSimplified = true, ChineseTraditional = true, Japanese = true, Korean = true, Russian = true, Thai = true }

local faults, seen, tap = {}, 0, game.tap

function game.tap(...)
  for _, label in ipairs(game.labels()) do
    seen = seen + 1
    local is_foreign = NO_LATIN[language] and label.text:gsub("%b<>", ""):find "[A-Za-z][a-z][a-z]"
    local fault = is_foreign and "is not translated" or (label.overflows or label.size < SMALLEST) and "does not fit"
    if fault and not faults[label.path] then
      faults[label.path] = true
      table.insert(faults, ('%s "%s" %s'):format(label.path, label.text, fault))
    end
  end
  return tap(...)
end

game.device { language = language }
player.start()
while not diary.reached.world2 do player.take_turn() end
assert(seen > 0, "no label was looked at")
assert(#faults == 0, table.concat(faults, "\n"))
