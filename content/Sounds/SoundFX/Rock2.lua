-- A pickaxe strikes a rock, a little deeper.
local sound = require "kit/sound"

return sound.rock_hit(1760, 158)
