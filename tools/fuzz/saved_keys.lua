-- The three steps of tools/fuzz/saved-keys: "play", "list", and KIND KEY.
package.path = debug.getinfo(1).source:match "^@(.*/)" .. "../../tests/play/lib/?.lua;" .. package.path
local garbage = require "garbage"
local step, wanted = ...

-- Keys that differ only in a tile's or a building's number are spoiled together.
local function family(key) return (key:gsub("%-?%d+", "#")) end

if step == "play" then
  garbage.play_a_save()
elseif step == "list" then
  for key in pairs(game.prefs()) do
    for kind in pairs(garbage.kinds) do print(kind .. " " .. family(key)) end
  end
else
  garbage.try(step, function(key) return family(key) == wanted end)
end
