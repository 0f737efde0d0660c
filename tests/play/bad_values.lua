-- Garbage in the saved values: the game says so, starts, plays, and keeps what was good.
-- tools/fuzz/saved-keys does the same for one key at a time.
-- runs: play words fraction huge negative all-words all-huge all-negative
local garbage = require "garbage"

if ... == "play" then return garbage.play_a_save() end

local good = game.prefs()
local kind = (...):match "%a+$"
local spoils_all = kind ~= ...
local warnings = garbage.try(kind, function(key) return spoils_all or not garbage.is_progress(key) end)

local about_the_weapon = 0
for _, line in ipairs(warnings) do
  if line:find '"WeaponData_LV"' then about_the_weapon = about_the_weapon + 1 end
end
assert(about_the_weapon == 1, "a bad value is reported once")

-- The next run starts from the good save again.
for key in pairs(game.prefs()) do game.set_pref(key, nil) end
for key, value in pairs(good) do game.set_pref(key, value) end
game.kill()
