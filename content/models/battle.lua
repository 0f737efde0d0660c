-- What is built and knocked down in battles.
local m, c, b, rock = import "kit/model", import "kit/palette", import "kit/shapes/building", import "kit/shapes/rock"
local group, box, prism, lathe, ball, beam, extrude, patch, put = m.group, m.box, m.prism, m.lathe, m.ball, m.beam, m.extrude, m.patch, m.put
local set = {}

local SHIELD = m.symmetric { { 0, 0.62 }, { 0.5, 0.48 }, { 0.45, -0.2 }, { 0, -0.62 } }

local function banner(at, size)
  return group { extrude { SHIELD, 0.14, { c.blue, c.gold }, bevel = 0.06 }, patch { m.star(2, 0.34, 0.24), c.white, at = { 0, 0.05, -0.08 } }, at = at, scale = size }
end

-- The cannon stands on it at a height of 2.1.
set.tower = m.model {
  lathe { { { 1.1, 0 }, { 1.08, 0.3 }, { 0.92, 0.38 }, { 0.86, 0.8 }, { 0.83, 1.25 }, { 0.8, 1.65 }, { 1.08, 1.85 }, { 1.08, 2.1 }, { 0, 2.1 } },
    { c.rock, c.rock, c.stone, c.stone, c.stone, c.navy, c.blue, c.plank }, vary = 0.06 },
  box { 0.46, 0.3, 0.22, c.stone, at = { 0, 2.1, 0.88 }, copies = { count = 8, turn = { 0, 45, 0 } } },
  b.door({ 0, 0, -0.95 }, c.wood, 0.45, 0.7), banner({ 0, 1.25, -0.84 }, 0.5),
}

-- Aims along +z, with its muzzle at (0, 0.62, 0.95).
set.cannon = group {
  prism { 0.5, 0.14, c.timber }, box { 0.14, 0.5, 0.6, c.wood, taper = { 1, 0.5 }, at = { 0.34, 0.1, 0 }, mirror = "x" },
  lathe { { { 0, -0.5 }, { 0.24, -0.42 }, { 0.33, -0.2 }, { 0.23, 0.7 }, { 0.31, 0.74 }, { 0.31, 0.92 }, { 0.19, 0.92 }, { 0, 0.7 } },
    { c.coal, c.coal, c.coal, c.gold, c.gold, c.gold, c.ink }, at = { 0, 0.46, 0 }, turn = { 80, 0, 0 } },
}
set.cannonball = ball { 0.22, c.coal, detail = 1 }

set.barracks = m.model {
  b.hall { size = { 2.3, 1.35, 1.7 }, rise = 0.85, roof = c.blue, wall = c.stone, sideways = true, at = { 0, 0, 0.35 } },
  box { 1.3, 1.9, 0.7, c.stone, top = c.rock, at = { 0, 0, -0.55 } },
  box { 0.3, 0.25, 0.25, c.stone, at = { -0.5, 1.9, -0.78 }, copies = { count = 3, move = { 0.5, 0, 0 } } },
  b.door({ 0, 0, -0.9 }, c.ink, 0.72, 1), banner({ 0, 1.5, -0.93 }, 0.5), b.flag({ 0.95, 2.2, 0.35 }, 1.05, c.blue),
  lathe { { { 0.14, 0 }, { 0.14, 0.75 }, { 0, 1 } }, { c.wood, c.plank }, sides = 5, at = { 0.82, 0, -0.85 },
    copies = { count = 3, move = { 0.28, 0, 0.08 } }, mirror = "x" },
}

local DEN = "#665A80"

local function brazier(x, z)
  return group { prism { 0.1, 0.7, c.coal, upper = 0.22, sides = 5 }, b.flame({ 0, 0.66, 0 }, 0.5), at = { x, 0, z } }
end

set.lair = m.model {
  b.yard(1.85, 1.7, "#7A6484"),
  put(rock.boulder(1.3, 2.2, DEN, 7), 0, 0.45), put(rock.boulder(0.7, 1.3, DEN, 8), -1.15, 0.1), put(rock.boulder(0.7, 1.1, DEN, 9), 1.15, 0.15),
  extrude { m.arch(1.7, 1.5), 0.9, c.darker(DEN), bevel = 0.12, at = { 0, 0, -0.65 } },
  patch { m.arch(1.2, 1.2), "#21142E", at = { 0, 0, -1.11 } },
  patch { { { -0.1, -0.04 }, { 0.1, -0.04 }, { 0.12, 0.09 } }, c.red, glow = true, at = { 0.2, 0.55, -1.12 }, mirror = "x" },
  m.cone { 0.11, 0.36, c.bone, sides = 4, at = { 0.36, 1.16, -1.14 }, turn = { 180, 0, 0 }, mirror = "x" },
  b.skull({ 0, 1.45, -0.8 }, 0.9),
  group {
    beam { { 0.7, 1.6, 0.1 }, { 1.35, 2.15, 0 }, 0.28, c.bone, upper = 0.2, sides = 5 },
    beam { { 1.3, 2.05, 0 }, { 1.2, 3, -0.15 }, 0.21, c.bone, upper = 0, sides = 5 }, brazier(1.2, -1.15), mirror = "x",
  },
}

-- Where a wave comes from.
set.portal = group {
  lathe { { { 1.2, 0.05 }, { 0.7, 0.05 }, { 0.3, 0.05 }, { 0, 0.05 } }, { "#C55CF0", "#7A2FB8", "#2E1447" }, sides = 10, glow = true, vary = 0.12 },
  m.each(7, function(i)
    return put(group { rock.boulder(0.28, 0.45 + i % 3 * 0.22, DEN, i), at = { 0, 0, 1.3 } }, 0, 0, i * 42 - 168)
  end),
  b.skull({ 0, 0.7, 1.25 }, 0.55),
}

-- Paving on which a tower or a barracks can go.
set.plot = group {
  box { 2.5, 0.06, 2.5, c.slate },
  m.each(9, function(i)
    return box { 0.74, 0.12, 0.74, i == 5 and c.blue or c.stone, taper = { 0.92, 0.92 }, vary = 0.05, at = { (i - 1) % 3 * 0.8 - 0.8, 0, (i - 1) // 3 * 0.8 - 0.8 } }
  end),
  patch { m.star(2, 0.26, 0.26), c.white, at = { 0, 0.13, 0 }, turn = { 90, 0, 0 } },
  prism { 0.13, 0.4, c.wood, top = c.plank, sides = 5, at = { 1.25, 0, 1.25 }, mirror = "xz" },
}

set.rubble = m.model {
  b.yard(1.3, 1.2, "#8A7B72"),
  lathe { { { 1, 0 }, { 0.95, 0.6 }, { 0.72, 0.62 }, { 0.7, 0 } }, c.stone, sides = 4, arc = 170, jitter = 0.1 },
  m.each(6, function(i)
    return put(box { 0.46, 0.28, 0.32, i % 2 == 0 and c.rock or c.stone, at = { 0, 0, 0.3 + i * 0.12 }, turn = { i * 7, i * 50, 0 } }, 0, 0, i * 137)
  end),
  beam { { -0.7, 0, -0.5 }, { 0.3, 0.85, 0.6 }, 0.11, c.timber }, beam { { 0.9, 0.05, -0.5 }, { -0.1, 0.4, 0 }, 0.1, c.wood },
}

return set
