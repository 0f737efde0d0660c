-- Particle effects that many templates share. Each is an object that plays whenever it is switched on.
local model = import "kit/model"
local effects = {}

local shrink = { { 0, 1 }, { 0.7, 0.8 }, { 1, 0 } }

-- A ring of dust at the foot of something that lands or rises.
function effects.dust(options)
  return object(with({ name = "Dust", active = false }, with(options, {
    Particles {
      burst = 22, shape = "ring", radius = 1.5, speed = { 1.5, 3 }, drag = 3, gravity = -0.8, lifetime = { 0.5, 0.9 },
      size = { 0.9, 1.5 }, size_over_life = shrink, colors = { "#FFF4DC", "#F2D79B" },
    },
  })))
end

-- A fountain of stars, for a level gained.
function effects.level_up(options)
  return object(with({ name = "LevelUp", active = false }, with(options, {
    Particles {
      burst = 24, shape = "cone", radius = 1.2, angle = 28, speed = { 6, 9.5 }, gravity = 13, lifetime = { 0.8, 1.2 },
      size = { 0.35, 0.65 }, spin = { -240, 240 }, size_over_life = shrink, picture = "pictures/icons/star",
    },
    effects.dust { active = true },
  })))
end

-- Chimney smoke, without end.
function effects.smoke(options)
  return object(with({ name = "Smoke" }, with(options, {
    Particles {
      rate = 2.5, shape = "cone", angle = 12, speed = { 0.6, 0.9 }, lifetime = 1.8, size = { 0.5, 0.8 },
      size_over_life = { { 0, 0.4 }, { 0.6, 1 }, { 1, 0 } }, color = "#FFFFFFB0",
    },
  })))
end

-- A ball of fire with smoke and flying splinters, about three across.
function effects.explosion(options)
  return object(with({ name = "Explosion", active = false }, with(options, {
    object "Smoke" {
      Particles {
        burst = 9, shape = "dome", radius = 0.5, speed = { 1.5, 3 }, drag = 3, gravity = -1.5, lifetime = { 0.6, 0.9 },
        size = { 1, 1.5 }, size_over_life = { { 0, 0.3 }, { 0.4, 1 }, { 1, 0 } }, colors = { "#6E6A73C0", "#A39FA8C0" },
      },
    },
    object "Fire" {
      Particles {
        burst = 12, shape = "dome", radius = 0.3, speed = { 3, 6 }, drag = 6, lifetime = { 0.25, 0.45 }, size = { 0.5, 0.95 },
        size_over_life = shrink, colors = { "#FFDD47", "#FF9330", "#FF5A2E" }, mesh = model.ball { 0.5, "#FFFFFF", glow = true },
      },
    },
    object "Splinters" {
      Particles {
        burst = 10, shape = "dome", speed = { 6, 10 }, gravity = 16, lifetime = { 0.3, 0.5 }, size = 0.16, stretch = 3,
        facing = "motion", color = "#FFF3A8",
      },
    },
  })))
end

return effects
