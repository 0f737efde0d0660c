-- The mining machine. Its wheel stops when the pot is full.
local mine, site, effects = import "kit/mine", import "kit/site", import "kit/effects"

return mine {
  row = "mine1", ring = { 0, 0, -2.1 }, pot = { 0, 3.7, 0.3 },
  parts = {
    site.part("Frame", "models/buildings/mine"),
    site.part("Wheel", "models/buildings/mine_wheel", { position = { -0.55, 2.75, -0.1 } }),
    effects.smoke { position = { 1.25, 2.5, 0.7 } },
  },
  walls = site.walls { 3.2, 2.5, 2.3 },
  working = { { path = "Wheel", property = "rotation.z", keys = { { 0, 0 }, { 3, -360 } } } },
  resting = { { path = "Smoke", property = "active", keys = { { 0, false } } } },
}
