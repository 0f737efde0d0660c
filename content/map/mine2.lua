-- The giant rock. A cart runs in and out of it until the pot is full.
local mine, site = import "kit/mine", import "kit/site"

local trip = { { 0, 0 }, { 0.8, 0 }, { 1.8, 1 }, { 2.4, 1 }, { 3.4, 0 } }

return mine {
  row = "mine2", ring = { -0.07, 0, -2.3 }, pot = { 0, 3.7, 0.6 },
  parts = {
    site.part("Crag", "models/buildings/giant_rock"),
    site.part("Cart", "models/buildings/cart", { position = { 0, 0.05, -1.35 }, scale = 0.7 }),
  },
  walls = site.walls({ 3.6, 2.5, 2.7 }, 0.2),
  working = { { path = "Cart", property = "position.z", relative = true, ease = "in_out_sine", keys = trip } },
  glitter = object "Sparks" {
    position = { 0, 2.3, 0 },
    Particles {
      rate = 4, shape = "sphere", radius = 1.4, speed = 0.2, lifetime = 0.9, size = { 0.3, 0.55 }, color = "#FFF3B0",
      size_over_life = { { 0, 0 }, { 0.4, 1 }, { 1, 0 } }, picture = "pictures/effects/spark",
    },
  },
}
