-- The boat, the submarine and the drill. All three drive toward +z; the first two float with their origin on the waterline.
local m, c, b = import "kit/model", import "kit/palette", import "kit/shapes/building"
local group, box, prism, lathe, beam, extrude = m.group, m.box, m.prism, m.lathe, m.beam, m.extrude
local set = {}

-- The hull from above, clockwise from the bow.
local DECK = m.symmetric { { 0, 2.1 }, { 0.62, 1.35 }, { 0.95, 0.4 }, { 0.92, -0.8 }, { 0.65, -1.6 } }

local function hull_ring(width, y, sheer)
  local ring = {}
  for i, p in ipairs(DECK) do ring[i] = { p[1] * width, y + sheer * p[2] * p[2], p[2] * (0.5 + width / 2) } end
  return ring
end

local function hull(stripe)
  local rings = {
    hull_ring(0.8, 0.45, 0), hull_ring(0.86, 0.7, 0.07), hull_ring(1.04, 0.7, 0.07), hull_ring(1, 0.5, 0.07),
    hull_ring(0.92, 0.28, 0.05), hull_ring(0.62, -0.3, 0),
  }
  local colors = { c.wood, c.wall, stripe, c.wall, c.wood }
  return group { m.faces { { rings[1] }, c.plank }, m.each(#colors, function(r)
    local band = {}
    for i = 1, #DECK do
      local following = i % #DECK + 1
      band[i] = { rings[r][i], rings[r + 1][i], rings[r + 1][following], rings[r][following] }
    end
    return m.faces { band, colors[r] }
  end) }
end

-- A bellied sail in stripes, set at an angle so that it shows from ahead and from the side.
local function sail(color)
  local belly = { 0.05, 0.36, 0.48, 0.38, 0.05 }
  return group {
    m.each(4, function(i)
      local low, high = 1.45 + (i - 1) * 0.42, 1.45 + i * 0.42
      local w0, w1 = 1.15 - 0.06 * (i - 1), 1.15 - 0.06 * i
      local p = { { -w0, low, belly[i] }, { -w1, high, belly[i + 1] }, { w1, high, belly[i + 1] }, { w0, low, belly[i] } }
      return m.faces { { p, { p[4], p[3], p[2], p[1] } }, i % 2 == 0 and color or c.wall, glow = true }
    end),
    beam { { -1.05, 3.15, 0.05 }, { 1.05, 3.15, 0.05 }, 0.06, c.timber }, beam { { -1.2, 1.45, 0.05 }, { 1.2, 1.45, 0.05 }, 0.05, c.timber },
    turn = { 0, 42, 0 }, at = { 0, 0, 0.6 },
  }
end

-- A passenger stands at (0, 0.45, -0.7).
set.boat = group {
  hull(c.roof), beam { { 0, 0.4, 0.55 }, { 0, 3.2, 0.55 }, 0.09, c.wood, sides = 6 }, sail(c.roof), b.flag({ 0, 3.2, 0.55 }, 0.6, c.gold),
  beam { { 0, 0.85, 1.8 }, { 0, 1.25, 2.55 }, 0.08, c.wood, upper = 0.03 }, b.lantern { 0, 0.88, -1.56 }, b.crate({ 0.1, 0.45, 1.1 }, 0.4, 20),
}

-- The screw turns about z at (0, 0.15, -1.95).
set.submarine = group {
  lathe { { { 0, -1.9 }, { 0.3, -1.75 }, { 0.72, -0.9 }, { 0.86, -0.3 }, { 0.87, -0.1 }, { 0.86, 0.8 }, { 0.82, 1 }, { 0.68, 1.4 }, { 0.4, 1.7 }, { 0, 1.8 } },
    { c.orange, c.gold, c.gold, c.orange, c.gold, c.orange, c.gold, c.glass }, sides = 10, at = { 0, 0.15, 0 }, turn = { 90, 0, 0 } },
  group { prism { 0.46, 0.65, c.gold, upper = 0.38 }, prism { 0.44, 0.14, c.orange, bevel = 0.07, at = { 0, 0.65, 0 } }, scale = { 1, 1, 1.35 }, at = { 0, 0.85, 0.1 } },
  beam { { 0, 1.6, 0.2 }, { 0, 2.25, 0.2 }, 0.08, c.iron, sides = 6 },
  prism { 0.13, 0.4, c.iron, sides = 6, at = { 0, 2.25, 0.08 }, turn = { 90, 0, 0 } },
  group { b.porthole({ 0, 0, 0 }, 0.23, c.white), at = { 0.7, 0.6, -0.4 }, turn = { 36, -90, 0 }, copies = { count = 3, move = { 0, 0, 0.56 } }, mirror = "x" },
  extrude { { { 0, 0 }, { 0.8, 0.3 }, { 0.2, 0.95 }, { -0.1, 0.95 } }, 0.12, c.orange, at = { 0, 0.3, -1.7 }, turn = { 0, -90, 0 } },
  box { 1.7, 0.1, 0.45, c.orange, at = { 0, 0.15, -1.45 } },
}
set.submarine_screw = group {
  m.cone { 0.14, 0.28, c.iron, sides = 6, turn = { -90, 0, 0 }, at = { 0, 0, 0.08 } },
  box { 0.14, 0.5, 0.05, c.steel, taper = { 2.2, 1 }, turn = { 0, 25, 0 }, copies = { count = 3, turn = { 0, 0, 120 } } },
}

-- The driver sits at (0, 0.85, -0.15). The wheels turn about x at (+-0.85, 0.42, +-0.7), the roller at (0, 0.55, 1.85).
set.drill = group {
  box { 1.35, 0.55, 2.2, c.gold, bevel = 0.1, at = { 0, 0.3, 0 } }, box { 1.1, 0.35, 0.7, c.gold, bevel = 0.1, at = { 0, 0.8, 0.68 } },
  box { 0.7, 0.06, 0.08, c.coal, at = { 0, 1.12, 0.52 }, copies = { count = 3, move = { 0, 0, 0.15 } } },
  box { 0.75, 0.08, 0.6, c.red, at = { 0, 0.84, -0.15 } }, box { 0.75, 0.55, 0.14, c.red, at = { 0, 0.85, -0.5 } },
  box { 1.3, 0.45, 0.6, c.iron, top = c.coal, taper = { 1.15, 1.2 }, at = { 0, 0.8, -0.95 } },
  group {
    beam { { 0.6, 0.7, 0.8 }, { 1.22, 0.7, 1.3 }, 0.11, c.iron }, box { 0.14, 0.32, 0.85, c.orange, at = { 1.22, 0.42, 1.62 } },
    box { 0.2, 0.16, 0.1, "#FFFBE0", glow = true, at = { 0.34, 0.88, 1.02 } }, mirror = "x",
  },
  prism { 0.08, 0.7, c.steel, top = c.ink, upper = 0.11, sides = 6, at = { 0.56, 0.85, 0.3 } },
}
set.drill_wheel = group {
  lathe { { { 0.42, 0 }, { 0.42, 0.12 }, { 0.34, 0.2 }, { 0, 0.2 } }, c.coal, stripe = c.slate, sides = 10, turn = { 0, 0, -90 } },
  prism { 0.19, 0.23, c.gold, sides = 6, turn = { 0, 0, -90 } }, mirror = "x",
}

local function roller(radius, drum, tooth)
  return group {
    prism { radius, 2.25, drum, at = { 0, -1.125, 0 } },
    m.each(5, function(i)
      local tooth_at = { 0, (i - 3) * 0.45, radius * 0.85 }
      return m.put(m.cone { 0.17, radius * 0.8, tooth, sides = 4, at = tooth_at, turn = { 90, 0, 0 }, copies = { count = 6, turn = { 0, 60, 0 } } }, 0, 0, i * 30)
    end),
    turn = { 0, 0, 90 },
  }
end
set.drill_roller = roller(0.36, c.iron, c.steel)
set.drill_super_roller = roller(0.48, c.gem, c.gold)

return set
