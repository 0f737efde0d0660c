-- Plays the journey for so many minutes and prints the save. With a second argument it draws every so many steps.
local player, diary = require "player", require "player.diary"
local minutes, draw_every = tonumber((...)), tonumber((select(2, ...)))

local drawn = 0
player.start()
while diary.minutes() < minutes and not diary.reached["end"] do
  if draw_every then game.record_frames(draw_every) end
  player.take_turn()
  for _, frame in ipairs(game.frames()) do drawn = drawn + (frame.triangles or 0) end
end
assert(drawn > 0 or not draw_every, "nothing was drawn")

local lines = {}
for key, value in pairs(game.prefs()) do lines[#lines + 1] = ("%s = %q"):format(key, value) end
table.sort(lines)
print(table.concat(lines, "\n"))
