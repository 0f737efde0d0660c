-- The pool halves its size.
local site, effects = import "kit/site", import "kit/effects"

return object "Cannonball" {
  Cannonball { paodan = ref "Shell", Wei = ref "Tail", BaoZa = ref "Explosion" },
  site.part("Shell", "models/battle/cannonball", { scale = 2 }),
  object "Tail" {
    active = false,
    Trail { seconds = 0.22, spacing = 0.15, start_width = 0.45, end_width = 0.05, start_color = "#FFE9A8E0", end_color = "#FFFFFF00" },
  },
  effects.explosion { scale = 1.7 },
}
