-- A pickaxe strikes a rock, a little deeper.
local sound = import "kit/sound"

return sound.rock_hit(1760, 158)
