-- Particle effects that many templates share. Each is an object that plays whenever it is switched on.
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

return effects
