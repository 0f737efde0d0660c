-- The effects of the "model" table, which play once where they are made.
local shrink = { { 0, 1 }, { 0.7, 0.85 }, { 1, 0 } }

return {
  heal = object "Heal" {
    Particles {
      burst = 9, shape = "cone", radius = 0.6, angle = 8, speed = { 1.8, 3.2 }, drag = 1, lifetime = { 0.7, 1.1 },
      size = { 0.3, 0.5 }, size_over_life = shrink, picture = "pictures/icons/heart",
    },
    object "Glow" {
      position = { 0, 0.2, 0 },
      Particles {
        burst = 14, shape = "ring", radius = 0.4, speed = 2.5, drag = 4, gravity = -3, lifetime = 0.6, size = 0.5,
        size_over_life = shrink, color = "#9CFF8AC0",
      },
    },
  },
  hit = object "Hit" {
    object "Sparks" {
      position = { 0, 0.9, 0 },
      Particles {
        burst = 9, speed = { 4, 7 }, drag = 6, lifetime = { 0.2, 0.35 }, size = { 0.16, 0.24 }, stretch = 3, facing = "motion",
        size_over_life = shrink, colors = { "#FFFFFF", "#FFDD47", "#FF9330" }, on_top = true,
      },
      object "Flash" { Particles { burst = 1, speed = 0, lifetime = 0.14, size = 1.5, size_over_life = shrink, color = "#FFF6D0D0", on_top = true } },
    },
  },
  -- For a canvas, so in its units.
  coin_burst = object "CoinBurst" {
    ParMove { speed = 0.07 },
    Particles {
      burst = 18, shape = "disc", radius = 60, speed = { 700, 1500 }, drag = 5, lifetime = { 0.75, 1 },
      size = { 80, 110 }, spin = { -240, 240 }, size_over_life = shrink, picture = "pictures/icons/gold",
    },
  },
}
