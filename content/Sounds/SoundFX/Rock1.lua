-- A pickaxe strikes a rock.
local sound = import "kit/sound"

return sound.rock_hit(2100, 190)
