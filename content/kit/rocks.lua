-- What plain and rare rocks share: the gravel that they stand on, and what flies when they are hit.
local m, c = import "kit/model", import "kit/palette"
local rocks = {}

local chip = m.ball { 0.5, "#FFFFFF", jitter = 0.12, vary = 0.1 }
local shard = m.cone { 0.3, 1.2, "#FFFFFF", sides = 4, at = { 0, -0.5, 0 }, vary = 0.1 }
local shrink = { { 0, 1 }, { 0.7, 0.9 }, { 1, 0 } }
local twinkle = { { 0, 0 }, { 0.3, 1, "out_back" }, { 1, 0, "in_quad" } }

-- Gravel belongs on grass, sand and snow alike, and marks the place while its rock is away.
local GRAVEL = "#CEC8C0"
local gravel = m.group {
  import("kit/shapes/nature").clearing({ earth = GRAVEL }, 1.8, 1),
  m.each(7, function(i)
    local angle, reach = i * 2.4, 0.35 + i * 0.16
    return m.cone {
      0.13 + i % 3 * 0.04, 0.12, c.darker(GRAVEL), sides = 5, turn = { 0, i * 40, 0 },
      at = { reach * math.cos(angle), 0.015, reach * math.sin(angle) * 0.86 },
    }
  end),
}

function rocks.bed(scale)
  return object "Bed" { scale = { scale, 1, scale }, MeshRenderer { mesh = gravel } }
end

-- A flash, chips of stone, shards of crystal and a puff of dust. `force` is 1 for a plain hit.
function rocks.hit(name, position, look, force)
  local function thrown(count, mesh, size, colors)
    return Particles {
      burst = math.floor(count * force), shape = "cone", angle = 55, radius = 0.3, speed = { 4, 5.5 + 2 * force }, gravity = 22,
      lifetime = { 0.45, 0.7 }, size = size, spin = { -500, 500 }, size_over_life = shrink, mesh = mesh, colors = colors,
    }
  end
  return object(name) {
    active = false, position = position,
    thrown(9, chip, { 0.18, 0.4 }, { look.stone, c.lighter(look.stone, 0.25), c.darker(look.stone) }),
    thrown(5, shard, { 0.25, 0.42 }, { look.crystal, c.lighter(look.crystal, 0.4) }),
    Particles {
      burst = math.floor(6 * force), shape = "dome", radius = 0.4, speed = { 1.2, 2.2 * force }, drag = 4, gravity = -1,
      lifetime = { 0.35, 0.6 }, size = { 0.7, 1.2 }, size_over_life = shrink, colors = { "#FFF4DCC0", "#E4DED4B0" },
    },
    Particles {
      burst = 1, speed = 0, lifetime = 0.14, size = 1.5 * force, rotation = { 0, 90 }, on_top = true,
      picture = "pictures/effects/spark", size_over_life = { { 0, 0.6 }, { 0.35, 1 }, { 1, 0.1 } },
    },
  }
end

-- Glints that come and go without end.
function rocks.sparkle(name, color, options)
  return object(with({
    name = name, position = { 0, 0.7, 0 },
    Particles {
      rate = 9, shape = "dome", radius = 1.4, speed = 0.25, lifetime = { 0.6, 0.9 }, size = { 0.45, 0.85 },
      size_over_life = twinkle, picture = "pictures/effects/spark", color = color,
    },
  }, options))
end

-- What the player and the miners bump into and look for.
function rocks.body(name, radius)
  return object(name) { layer = "Rock", CapsuleCollider { center = { 0, 1, 0 }, radius = radius, height = 2 + 2 * radius } }
end

return rocks
