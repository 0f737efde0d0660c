-- The buildings of the home islands. Each has one thing that tells it from the others at a glance.
local m, c, b = import "kit/model", import "kit/palette", import "kit/shapes/building"
local rock, land = import "kit/shapes/rock", import "kit/shapes/land"
local group, box, prism, lathe, ball, beam, extrude, patch, put = m.group, m.box, m.prism, m.lathe, m.ball, m.beam, m.extrude, m.patch, m.put
local set = {}

local function counter(width, z, color)
  return group { box { width, 0.6, 0.55, color or c.wood }, box { width + 0.14, 0.1, 0.7, c.plank, at = { 0, 0.6, 0 } }, at = { 0, 0, z } }
end

local function coins(x, y, z, height) return prism { 0.17, height, c.gold, top = c.yellow, sides = 6, at = { x, y, z } } end

set.shop = m.model {
  b.walls(2.7, 2.1, 1.3), group { b.roof(2.7, 1.2, 0.4, c.teal), at = { 0, 2.15, 0.05 } },
  patch { m.rectangle(2.2, 1.1), c.timber, at = { 0, 1.2, -0.66 } },
  group { b.awning(3.1, 0.95, 0.42, c.roof), at = { 0, 2.12, -0.72 } },
  beam { { 1.42, 0, -1.55 }, { 1.42, 1.72, -1.55 }, 0.08, c.wood, mirror = "x" }, counter(2.5, -1.5),
  coins(0.55, 0.7, -1.6, 0.24), coins(0.9, 0.7, -1.65, 0.13), group { rock.heap(0.36, c.rock, c.ice), at = { -0.7, 0.7, -1.58 } },
  b.sign({ 0, 3, -0.15 }, 0.62, c.gold, extrude { m.star(5, 0.62, 0.3), 0.12, "#FFF6BE" }),
  b.crate({ -1.75, 0, -0.3 }, 0.55, 10), b.barrel { 1.75, 0, -0.3 },
  at = { 0, 0, 0.55 },
}

local function rails(from, to)
  return group {
    box { 0.95, 0.06, 0.16, c.wood, at = { 0, 0, from + 0.12 }, copies = { count = math.floor((to - from) / 0.38), move = { 0, 0, 0.38 } } },
    box { 0.07, 0.12, to - from, c.steel, at = { 0.3, 0, (from + to) / 2 }, mirror = "x" },
  }
end

local function cart(crystal)
  return group {
    box { 0.66, 0.44, 0.8, c.iron, taper = { 1.25, 1.2 }, top = c.steel, at = { 0, 0.22, 0 } },
    prism { 0.16, 0.08, c.coal, sides = 6, at = { 0.34, 0.24, 0.24 }, turn = { 0, 0, -90 }, mirror = "xz" },
    group { rock.heap(0.46, c.stone, crystal), at = { 0, 0.6, 0 } },
  }
end
set.cart = m.model { cart(c.gold) }

-- A timbered tunnel mouth.
local function adit(z)
  return group {
    box { 1.3, 1.35, 0.9, c.ink, top = c.timber, at = { 0, 0, 0.5 } },
    box { 0.24, 1.4, 1, c.wood, at = { 0.68, 0, 0.42 }, mirror = "x" }, box { 1.9, 0.26, 0.42, c.plank, at = { 0, 1.35, 0.05 } },
    b.lantern { 0.68, 0.9, -0.2 }, at = { 0, 0, z },
  }
end

-- The mining machine: a headframe over a shaft, with its engine house. The wheel turns at (-0.55, 2.75, -0.1).
set.mine = m.model {
  box { 3.2, 0.18, 2.3, c.stone, bevel = 0.06 },
  group {
    prism { 0.62, 0.4, c.slate, top = c.ink, at = { 0, 0.18, 0 } },
    group {
      beam { { 0.78, 0.1, 0.7 }, { 0.12, 2.8, 0.26 }, 0.11, c.wood }, beam { { -0.6, 1, 0.55 }, { 0.6, 1, 0.55 }, 0.06, c.plank },
      beam { { 0.56, 1, 0.55 }, { -0.34, 1.9, 0.4 }, 0.05, c.plank }, mirror = "xz",
    },
    beam { { 0, 2.75, -0.4 }, { 0, 2.75, 0.4 }, 0.1, c.iron }, beam { { 0, 0.5, 0 }, { 0, 2.2, 0 }, 0.035, c.rope },
    at = { -0.55, 0, -0.1 },
  },
  b.hall { size = { 1.1, 1.1, 1.3 }, rise = 0.5, roof = c.orange, wall = c.plank, at = { 0.95, 0.18, 0.35 } },
  b.porthole({ 0.95, 0.95, -0.3 }, 0.24, c.iron), prism { 0.14, 1, c.iron, top = c.ink, upper = 0.2, sides = 6, at = { 1.25, 1.5, 0.7 } },
  beam { { -0.3, 3.4, -0.1 }, { 0.9, 1.8, 0 }, 0.035, c.rope }, put(cart(c.gold), 0.95, -1.05, 90, 0.9),
}
set.mine_wheel = group { b.wheel(0.72, c.red, c.white) }

set.giant_rock = m.model {
  put(rock.boulder(1.35, 2.7, c.rock, 2), 0, 0.55), put(rock.boulder(0.8, 1.5, c.rock, 3), -1.15, 0), put(rock.boulder(0.75, 1.2, c.rock, 4), 1.2, -0.1),
  rock.crystal(1.5, c.gold, { 0, 2.2, 0.5 }, 8, 180), rock.crystal(1.1, c.gold, { 0.45, 2, 0.3 }, 40, 110),
  rock.crystal(1, c.gold, { -0.45, 2, 0.3 }, 40, -120), rock.crystal(0.8, c.gold, { -1.2, 1.2, -0.1 }, 25, -110),
  rock.crystal(0.7, c.gold, { 1.25, 0.95, -0.2 }, 25, 130), adit(-1.05), rails(-1.9, -0.9),
}

set.new_mine = m.model {
  put(rock.boulder(1, 1.9, "#A39488", 5), 0.9, 0.75), put(rock.boulder(0.7, 1.2, "#A39488", 6), -1.25, 0.7),
  rock.crystal(0.9, c.ice, { 1.1, 1.6, 0.7 }, 20, 120), rock.crystal(0.6, c.ice, { -1.35, 1, 0.6 }, 20, -120),
  b.hall { size = { 2.1, 1.7, 1.6 }, rise = 0.85, roof = c.teal, wall = c.plank, at = { -0.15, 0, 0.1 } },
  group { adit(-0.85), rails(-1.9, -0.7), at = { -0.15, 0, 0 } }, put(cart(c.ice), 1.4, -0.9, 20),
  b.sign({ -0.15, 2.1, -0.98 }, 0.42, c.wall, group {
    patch { m.rectangle(0.16, 1.3), c.wood }, patch { { { -0.6, 0.25 }, { 0, 0.62 }, { 0.6, 0.25 } }, c.slate, at = { 0, 0, -0.02 } }, turn = { 0, 0, -35 },
  }),
}

set.anvil = m.model {
  prism { 0.4, 0.36, c.wood, top = c.plank, sides = 7 },
  extrude { { { -0.3, 0 }, { 0.3, 0 }, { 0.14, 0.16 }, { 0.2, 0.26 }, { 0.42, 0.3 }, { 0.42, 0.48 }, { -0.72, 0.48 }, { -0.45, 0.3 }, { -0.18, 0.26 }, { -0.14, 0.16 } },
    0.36, c.slate, top = c.steel, at = { 0, 0.36, 0 } },
  box { 0.34, 0.07, 0.13, c.fire, glow = true, at = { 0.05, 0.84, 0 }, turn = { 0, 20, 0 } },
}

set.smithy = m.model {
  b.hall { size = { 2, 1.5, 1.6 }, rise = 0.8, roof = "#5F6F9C", wall = c.stone, sideways = true, at = { -0.55, 0, 0.45 } },
  b.door({ -0.95, 0, -0.35 }, c.wood), b.window({ -0.1, 0.9, -0.35 }, 0.36, "#FFC85C"),
  box { 1.3, 1.25, 1.4, c.brick, bevel = 0.1, at = { 1.05, 0, 0.1 } }, box { 1.2, 0.7, 1.3, c.brick, taper = { 0.55, 0.5 }, at = { 1.05, 1.25, 0.1 } },
  group { b.chimney({ 0, 0, 0 }, 0.8, c.brick), scale = { 1.5, 1.2, 1.5 }, at = { 1.05, 1.9, 0.1 } }, b.flame({ 1.05, 3.02, 0.1 }, 0.45),
  patch { m.arch(0.9, 0.85), c.ink, at = { 1.05, 0.2, -0.61 } }, patch { m.arch(0.7, 0.62), c.fire, glow = true, at = { 1.05, 0.2, -0.62 } },
  b.flame({ 1.05, 0.15, -0.66 }, 0.5), put(set.anvil, 0.05, -1.2, 0, 1.15), b.barrel { -1.5, 0, -0.85 },
}

local HEART = m.symmetric { { 0, 0.3 }, { 0.2, 0.55 }, { 0.48, 0.55 }, { 0.66, 0.3 }, { 0.58, -0.05 }, { 0, -0.62 } }

local function potion(x, z, color)
  return lathe { { { 0.1, 0 }, { 0.18, 0.14 }, { 0.06, 0.3 }, { 0.07, 0.42 }, { 0, 0.42 } }, { color, color, c.white, c.plank }, sides = 5, at = { x, 0.4, z } }
end

-- The healer lives in a toadstool.
set.healer = m.model {
  lathe { { { 1.2, 0 }, { 1.22, 0.25 }, { 1.05, 1.8 } }, { c.stone, c.wall }, sides = 10 },
  group {
    lathe { { { 1, 0 }, { 1.5, -0.06 }, { 1.58, 0.18 }, { 1.3, 0.72 }, { 0.7, 1.12 }, { 0, 1.22 } }, { c.rope, c.darker(c.pink, 0.1), c.pink }, sides = 10 },
    ball { 0.28, c.white, scale = { 1, 0.3, 1 }, at = { 0, 0.9, 1 }, turn = { 33, 0, 0 }, copies = { count = 5, turn = { 0, 72, 0 } } },
    at = { 0, 1.75, 0.1 }, turn = { 8, 0, 0 },
  },
  extrude { HEART, 0.35, c.red, bevel = 0.1, scale = 0.8, at = { 0, 3.35, 0.25 }, turn = { 20, 0, 0 } },
  b.door({ 0, 0, -1.12 }, c.teal), group { b.porthole({ 0, 0.95, -1.1 }, 0.22), turn = { 0, 36, 0 }, mirror = "x" },
  box { 0.85, 0.4, 0.42, c.plank, at = { 1.25, 0, -1.1 } }, potion(1.05, -1.1, c.red), potion(1.45, -1.1, c.green),
  b.barrel { -1.35, 0, -0.85 },
}

local PAW = group {
  patch { m.oval(0.38, 0.3), c.timber, at = { 0, -0.24, 0 } }, patch { m.oval(0.15, 0.2, 6), c.timber, at = { 0.2, 0.38, 0 }, mirror = "x" },
  patch { m.oval(0.14, 0.17, 6), c.timber, at = { 0.52, 0.1, 0 }, mirror = "x" },
}

-- A kennel, grown large, with a bone on its ridge.
set.pet_shop = m.model {
  b.hall { size = { 2.3, 1.35, 1.9 }, rise = 1.15, roof = c.orange, wall = "#BFE6F7", at = { 0, 0, 0.2 } },
  extrude { m.arch(1.25, 1.25), 0.16, c.white, at = { 0, 0, -0.8 } }, patch { m.arch(0.98, 1.1), c.ink, at = { 0, 0, -0.89 } },
  b.sign({ 0, 1.75, -0.95 }, 0.42, c.wall, PAW),
  group {
    group { beam { { 0, 0, 0 }, { 0.55, 0, 0 }, 0.14, c.white, sides = 6 }, ball { 0.2, c.white, at = { 0.6, 0.14, 0 }, mirror = "y" }, mirror = "x" },
    at = { 0, 2.95, 0.1 }, turn = { 30, 0, 8 },
  },
  prism { 0.34, 0.18, c.red, upper = 0.27, top = c.timber, at = { 1.15, 0, -1.25 } }, ball { 0.2, c.green, at = { -1.15, 0.18, -1.25 } },
  box { 0.14, 0.6, 0.07, c.white, taper = { 0.6, 1 }, at = { 1.36, 0, -0.7 }, copies = { count = 3, move = { 0.2, 0, 0 } }, mirror = "x" },
}

-- The merchant's tent.
set.stall = m.model {
  b.yard(1.7, 1.65, "#D9527A"),
  group {
    lathe { { { 1.25, 0 }, { 1.1, 1.45 } }, c.purple, stripe = c.wall, sides = 12 },
    lathe { { { 1.42, 1.25 }, { 1.45, 1.48 }, { 0.6, 2.1 }, { 0, 2.95 } }, c.purple, stripe = c.gold, sides = 12 },
    patch { { { -0.5, 0 }, { 0.5, 0 }, { 0.12, 1.25 }, { -0.12, 1.25 } }, c.ink, at = { 0, 0, -1.23 }, turn = { 5.5, 0, 0 } },
    extrude { m.star(5, 0.34, 0.16), 0.12, c.gold, bevel = 0.03, at = { 0, 3.1, 0 }, turn = { 20, 0, 0 } },
    at = { 0, 0, 0.3 },
  },
  prism { 0.36, 0.5, c.navy, upper = 0.4, top = c.gold, sides = 6, at = { 1.1, 0, -1.05 } }, ball { 0.27, c.ice, detail = 1, glow = true, vary = 0.08, at = { 1.1, 0.75, -1.05 } },
  b.crate({ -1.15, 0, -1 }, 0.55, 20), b.lantern { -1.15, 0.55, -1 },
}

set.museum = m.model {
  box { 3.2, 0.16, 2.7, c.stone }, box { 2.9, 0.16, 2.3, c.wall, at = { 0, 0.16, 0.08 } }, box { 2.4, 1.7, 1.3, c.sand, at = { 0, 0.3, 0.45 } },
  lathe { { { 0.23, 0 }, { 0.16, 0.14 }, { 0.14, 1.45 }, { 0.24, 1.6 } }, c.white, sides = 6, at = { 0.5, 0.32, -0.8 },
    copies = { count = 2, move = { 0.66, 0, 0 } }, mirror = "x" },
  patch { m.arch(0.7, 1.1), c.navy, at = { 0, 0.32, -0.21 } }, box { 2.8, 0.2, 2.1, c.white, at = { 0, 1.9, 0.1 } },
  group { b.roof(1.8, 2.6, 0.62, "#4FB8A5", c.white), turn = { 0, 90, 0 }, at = { 0, 2.1, 0.12 } },
  prism { 0.55, 0.45, c.white, at = { 0, 2.6, 0.3 } }, m.dome { 0.6, 0.6, c.gold, at = { 0, 3.05, 0.3 } },
  m.cone { 0.08, 0.35, c.gold, sides = 4, at = { 0, 3.6, 0.3 } }, patch { m.oval(0.16, 0.16), c.gold, at = { 0, 2.3, -0.79 } },
}

set.weapon_rack = m.model {
  beam { { 0.8, 0, 0.3 }, { 0.8, 1.15, 0.3 }, 0.08, c.wood, mirror = "x" }, box { 1.9, 0.12, 0.14, c.plank, at = { 0, 1.05, 0.3 } },
  box { 1.9, 0.14, 0.6, c.timber, at = { 0, 0, 0.1 } },
  m.each(3, function(i)
    return group { import("models/weapons")[({ "axe", "trident", "hammer" })[i]], at = { 0.62 * (i - 2), 0.32, -0.05 }, turn = { 0, 90, 14 }, scale = 0.8 }
  end),
}

set.cage = m.model {
  prism { 1, 0.16, c.timber, top = c.straw, sides = 10 },
  group {
    beam { { 0, 0.16, 0.88 }, { 0, 1.9, 0.88 }, 0.05, c.iron }, beam { { 0, 1.9, 0.88 }, { 0, 2.4, 0 }, 0.05, c.iron },
    copies = { count = 10, turn = { 0, 36, 0 } }, turn = { 0, 18, 0 },
  },
  m.torus { 0.88, 0.08, c.slate, sides = 10, at = { 0, 1.9, 0 } }, m.torus { 0.17, 0.05, c.slate, sides = 6, at = { 0, 2.55, 0 }, turn = { 90, 0, 0 } },
  box { 0.34, 0.3, 0.14, c.gold, at = { 0.28, 0.6, -0.9 } }, patch { m.oval(0.04, 0.07, 6), c.ink, at = { 0.28, 0.75, -0.98 } },
}

set.signpost = m.model {
  put(rock.boulder(0.35, 0.25, c.rock, 1), 0, 0), box { 0.2, 2, 0.2, c.wood, top = c.plank },
  group {
    extrude { { { -0.7, -0.3 }, { 0.5, -0.3 }, { 0.88, 0 }, { 0.5, 0.3 }, { -0.7, 0.3 } }, 0.14, { c.plank, c.wood }, bevel = 0.03 },
    patch { m.rectangle(0.09, 0.56), c.red, at = { 0, 0, -0.08 }, turn = { 0, 0, 45 }, mirror = "x" },
    at = { 0, 1.5, -0.2 }, turn = { 18, 0, 4 },
  },
}

-- An empty board, for a price or a level written over it.
set.board = m.model {
  box { 0.16, 1, 0.16, c.wood, at = { 0.6, 0, 0.1 }, mirror = "x" },
  box { 1.7, 0.9, 0.14, c.plank, bevel = 0.04, at = { 0, 0.55, -0.2 }, turn = { 25, 0, 0 } },
}

-- A plot that waits for its building: pegged out, with the first timber delivered.
set.site = group {
  b.yard(1.75, 1.5, "#A9794C"),
  group {
    box { 0.13, 0.55, 0.13, c.plank, at = { 1.35, 0, 1.1 } }, beam { { 1.35, 0.42, 1.1 }, { 1.35, 0.36, 0 }, 0.03, c.white, sides = 3 }, mirror = "xz",
  },
  beam { { -1.35, 0.42, 1.1 }, { 1.35, 0.42, 1.1 }, 0.03, c.white, sides = 3 },
  box { 1.2, 0.11, 0.26, c.plank, at = { -0.5, 0.04, 0.72 }, copies = { count = 3, move = { 0.03, 0.11, 0 }, turn = { 0, 7, 0 } } },
  b.crate({ 0.85, 0.04, 0.65 }, 0.45, 20),
}

-- Walkways run along z, level with the ground.
set.bridge = group {
  group { land.deck(3, land.size + 0.5), at = { 0, 0.05, 0 } },
  group {
    m.each(3, function(i) return land.pile(1.55, (i - 2) * 2.6, 0.75) end),
    beam { { 1.55, 0.62, 0 }, { 1.55, 0.4, 1.3 }, 0.05, c.rope, mirror = "z" }, beam { { 1.55, 0.4, 1.3 }, { 1.55, 0.62, 2.6 }, 0.05, c.rope, mirror = "z" },
    mirror = "x",
  },
}

set.wharf = group {
  group { land.deck(land.size - 0.1, land.size), at = { 0, 0.02, 0 } },
  group { land.pile(2.85, 2.8, 0.45), mirror = "xz" }, group { land.pile(2.85, 0, 0.45), mirror = "x" },
  b.crate({ -2.2, 0, 2.2 }, 0.6, 12), b.barrel { -1.5, 0, 2.35 }, m.torus { 0.26, 0.08, c.rope, sides = 7, at = { 2.1, 0.09, 2.2 } },
}

set.dock = group {
  group { land.deck(2.2, 3.6), at = { 0, 0.1, 0 } }, group { land.pile(1.1, 1.6, 0.55), mirror = "xz" },
  beam { { -1.1, 0.5, 1.6 }, { -1.1, 1.7, 1.6 }, 0.07, c.timber }, b.lantern { -1.1, 1.7, 1.6 },
  m.torus { 0.26, 0.1, c.white, stripe = c.red, at = { 1.1, 0.35, -1.85 }, turn = { -70, 0, 0 } }, b.barrel { 0.55, 0.1, 1.2 },
}

return set
