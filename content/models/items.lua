-- Things that are picked up, carried or pointed with. Those in white and grey take their colour from a material.
local m, c, rock = import "kit/model", import "kit/palette", import "kit/shapes/rock"
local group, box, prism, lathe, ball, extrude = m.group, m.box, m.prism, m.lathe, m.ball, m.extrude
local set = {}

set.ore = ball { 0.22, c.stone, jitter = 0.04, vary = 0.1 }
set.chunk = ball { 0.22, c.white, jitter = 0.04, vary = 0.1 }
set.pack_block = box { 0.44, 0.2, 0.3, "#A9B2C7", bevel = 0.05, vary = 0.06, at = { 0, -0.1, 0 } }
set.backpack = group {
  box { 0.52, 0.42, 0.34, c.wood, top = c.timber, taper = { 1.12, 1.12 }, at = { 0, -0.25, -0.17 } },
  box { 0.64, 0.08, 0.44, c.plank, top = c.timber, at = { 0, 0.13, -0.17 } }, box { 0.26, 0.18, 0.06, c.gold, at = { 0, -0.14, -0.37 } },
}
set.ore_pile = m.model { rock.heap(0.9, c.stone, c.ice) }

set.coin = group {
  lathe { { { 0.3, 0 }, { 0.3, 0.05 }, { 0.24, 0.06 }, { 0.22, 0.035 }, { 0, 0.035 } }, { "#F5A716", c.yellow, "#F5A716", c.gold }, sides = 10, turn = { -90, 0, 0 } },
  m.patch { m.star(2, 0.16, 0.1), "#FFF6BE", at = { 0, 0, -0.04 } }, mirror = "z", glow = true,
}
set.gem = lathe { { { 0, -0.3 }, { 0.32, 0.08 }, { 0.19, 0.24 }, { 0, 0.24 } }, { c.gem, "#DD8CFF", "#F4D4FF" }, sides = 6, glow = true, vary = 0.16 }
set.bottle = group {
  lathe { { { 0, 0 }, { 0.18, 0 }, { 0.3, 0.16 }, { 0.28, 0.36 }, { 0.1, 0.5 }, { 0.14, 0.64 }, { 0.09, 0.64 }, { 0.1, 0.76 }, { 0, 0.76 } },
    { c.red, c.red, c.red, "#FF8A8A", c.white, c.white, c.wood, c.plank } },
  box { 0.2, 0.07, 0.58, c.white, at = { 0, 0.22, 0 } }, box { 0.07, 0.2, 0.585, c.white, at = { 0, 0.155, 0 } },
}

-- The lid hinges about x at (0, 0.5, 0.35).
local LID = { { 0, 0 }, { 0.7, 0 }, { 0.66, 0.18 }, { 0.5, 0.32 }, { 0.2, 0.32 }, { 0.04, 0.18 } }
set.chest_base = m.model {
  box { 1, 0.5, 0.7, c.wood, top = c.yellow }, box { 0.14, 0.49, 0.75, c.gold, at = { 0.36, 0, 0 }, mirror = "x" },
}
set.chest_lid = group {
  extrude { LID, 1, c.wood, vary = 0.06, turn = { 0, 90, 0 } },
  extrude { LID, 0.14, c.gold, scale = { 1.08, 1.1, 1 }, turn = { 0, 90, 0 }, at = { 0.36, 0, 0.028 }, mirror = "x" },
  box { 0.2, 0.26, 0.08, c.gold, at = { 0, -0.13, -0.72 } }, m.patch { m.oval(0.035, 0.06, 6), c.ink, at = { 0, -0.02, -0.766 } },
}
set.chest = group { set.chest_base, group { set.chest_lid, at = { 0, 0.5, 0.35 } } }
set.gift = m.model {
  box { 0.7, 0.55, 0.7, c.red }, box { 0.8, 0.16, 0.8, c.lighter(c.red, 0.12), at = { 0, 0.5, 0 } },
  box { 0.16, 0.68, 0.83, c.gold, copies = { count = 2, turn = { 0, 90, 0 } } },
  m.torus { 0.14, 0.06, c.gold, sides = 5, at = { 0.16, 0.8, 0 }, turn = { 70, 0, 0 }, mirror = "x" },
}

-- A dashed ring of radius 1 that lies just above the ground.
set.ring = lathe { { { 1, 0.05 }, { 0.86, 0.05 } }, c.white, sides = 3, arc = 32, glow = true, vary = 0, copies = { count = 8, turn = { 0, 45, 0 } } }
set.disc = lathe { { { 1, 0.04 }, { 0, 0.04 } }, c.white, sides = 24, glow = true, vary = 0 }

local ARROW = m.symmetric { { 0, 0 }, { 0.55, 0.6 }, { 0.22, 0.6 }, { 0.22, 1.15 } }
set.arrow = extrude { ARROW, 0.26, { c.yellow, c.orange }, bevel = 0.07, glow = true, turn = { 25, 0, 0 } }
set.pointer = extrude { ARROW, 0.12, { c.yellow, c.orange }, bevel = 0.06, glow = true, turn = { -90, 0, 0 }, at = { 0, 0.1, 0.6 } }
set.exclaim = group {
  box { 0.18, 0.6, 0.18, c.yellow, bevel = 0.04, taper = { 1.8, 1.4 }, at = { 0, 0.36, 0 } }, ball { 0.15, c.yellow, at = { 0, 0.15, 0 } },
  glow = true, vary = 0.08, turn = { 25, 0, 0 },
}

-- The drill's field is hundreds of these, so they are cheap: a block of side 1 with a chamfered top.
local function block(color, crystal)
  return m.model {
    lathe { { { 0.7, 0 }, { 0.7, 0.84 }, { 0.55, 1 }, { 0, 1 } }, { color, c.lighter(color, 0.12) }, sides = 4 },
    crystal and m.cone { 0.2, 0.26, crystal, sides = 4, vary = 0.12, at = { 0.1, 0.98, -0.08 }, turn = { 0, 25, 0 } },
  }
end
set.block = block("#F0F0F0")
for grade, look in ipairs(c.grades) do set["block" .. grade] = block(c.mix(look.stone, look.crystal, 0.2), look.crystal) end

return set
