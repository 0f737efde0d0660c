-- Everything held in a hand. The grip is at the origin, the shaft runs along +y and the blow lands toward +z.
local m, c = import "kit/model", import "kit/palette"
local group, box, ball, prism, extrude, beam = m.group, m.box, m.ball, m.prism, m.extrude, m.beam
local set = {}

local HEAD = 0.82 -- Height of a pickaxe's head above the grip.

-- Pickaxe heads, from the plain spike to the winged crescent.
local HEADS = {
  m.symmetric { { 0, 0.1 }, { 0.24, 0.06 }, { 0.46, -0.14 }, { 0.2, -0.07 }, { 0, -0.07 } },
  { { -0.3, 0.14 }, { 0, 0.11 }, { 0.3, 0.07 }, { 0.58, -0.2 }, { 0.24, -0.09 }, { 0, -0.09 }, { -0.3, -0.15 } },
  m.symmetric { { 0, 0.15 }, { 0.28, 0.12 }, { 0.52, -0.03 }, { 0.64, -0.32 }, { 0.38, -0.13 }, { 0, -0.09 } },
  m.symmetric { { 0, 0.14 }, { 0.2, 0.14 }, { 0.36, 0.3 }, { 0.39, 0.1 }, { 0.6, -0.04 }, { 0.72, -0.38 }, { 0.4, -0.14 }, { 0, -0.1 } },
}

-- `style` from 1 to 4 picks the head and adds a grip, a jewel and a spike in turn.
local function pickaxe(look, style)
  return group {
    prism { 0.05, HEAD + 0.2, look.shaft, sides = 5, at = { 0, -0.2, 0 } },
    extrude { HEADS[style], 0.17 + 0.015 * style, { look.metal, c.lighter(look.metal, 0.3) }, bevel = 0.045, at = { 0, HEAD, 0 }, turn = { 0, -90, 0 } },
    box { 0.22 + 0.015 * style, 0.3, 0.17, look.trim, at = { 0, HEAD - 0.13, 0 } },
    style >= 2 and prism { 0.07, 0.22, look.trim, sides = 5, at = { 0, 0.14, 0 } },
    style >= 3 and ball { 0.11, look.jewel, glow = true, vary = 0.15, scale = { 1.7, 1, 1 }, at = { 0, HEAD + 0.02, 0 } },
    style >= 3 and ball { 0.09, look.trim, at = { 0, -0.22, 0 } },
    style >= 4 and m.cone { 0.09, 0.3, look.jewel, sides = 4, at = { 0, HEAD + 0.17, 0 } },
  }
end

-- Five materials of four styles each.
local MATERIALS = {
  { metal = "#8F98AB", shaft = c.wood, trim = c.timber, jewel = c.green },
  { metal = c.copper, shaft = c.timber, trim = c.steel, jewel = c.teal },
  { metal = c.gold, shaft = c.navy, trim = c.red, jewel = c.ice },
  { metal = "#45D6F5", shaft = c.white, trim = c.navy, jewel = c.pink },
  { metal = "#B84DF5", shaft = c.coal, trim = c.gold, jewel = "#FFE566" },
}
for tier, look in ipairs(MATERIALS) do
  for style = 1, #HEADS do set["pickaxe" .. (tier - 1) * #HEADS + style] = pickaxe(look, style) end
end

set.super = group { pickaxe({ metal = "#C8FBFF", shaft = c.gold, trim = c.gem, jewel = c.white }, 4), glow = true, vary = 0.14 }

-- The weapon seller's wares.
local function haft(color) return prism { 0.055, 1.15, color, sides = 5, at = { 0, -0.2, 0 } } end
set.hammer = group {
  haft(c.timber), box { 0.38, 0.38, 0.66, c.steel, bevel = 0.06, at = { 0, 0.64, 0 } }, box { 0.42, 0.42, 0.18, c.gold, at = { 0, 0.62, 0 } },
}
set.axe = group {
  haft(c.coal), ball { 0.13, c.gold, at = { 0, 0.78, 0 } },
  extrude { { { 0, 0.08 }, { 0.32, 0.34 }, { 0.52, 0.14 }, { 0.52, -0.14 }, { 0.32, -0.34 }, { 0, -0.08 } }, 0.14, { c.red, c.steel },
    bevel = 0.06, at = { 0, 0.76, 0 }, turn = { 0, -90, 0 }, mirror = "z" },
}
set.trident = group {
  haft(c.teal), box { 0.12, 0.12, 0.6, c.gold, at = { 0, 0.84, 0 } },
  m.cone { 0.09, 0.44, c.gold, sides = 4, at = { 0, 0.95, -0.25 }, copies = { count = 3, move = { 0, 0, 0.25 } } },
}

set.sword = group {
  prism { 0.045, 0.26, c.timber, sides = 5, at = { 0, -0.13, 0 } }, box { 0.12, 0.07, 0.36, c.gold, at = { 0, 0.12, 0 } },
  extrude { m.symmetric { { 0, 0.92 }, { 0.11, 0.74 }, { 0.09, 0.18 } }, 0.09, { c.steel, c.white }, bevel = 0.04, turn = { 0, 90, 0 } },
}
set.club = group {
  m.lathe { { { 0, -0.14 }, { 0.05, -0.12 }, { 0.07, 0.25 }, { 0.18, 0.68 }, { 0.12, 0.84 }, { 0, 0.86 } }, c.wood, sides = 6 },
  beam { { 0, 0.62, 0.1 }, { 0, 0.66, 0.32 }, 0.07, c.bone, upper = 0, sides = 3, copies = { count = 5, turn = { 0, 72, 0 } } },
}
set.bow = group {
  beam { { 0, 0, 0.04 }, { 0, 0.3, 0 }, 0.055, c.wood }, beam { { 0, 0.29, 0 }, { 0, 0.56, -0.2 }, 0.05, c.wood, upper = 0.025 },
  beam { { 0, 0, -0.19 }, { 0, 0.55, -0.19 }, 0.014, c.white, sides = 3 }, mirror = "y", scale = 1.3,
}
-- Flies along +z.
set.arrow = group {
  beam { { 0, 0, -0.4 }, { 0, 0, 0.3 }, 0.03, c.plank }, beam { { 0, 0, 0.26 }, { 0, 0, 0.5 }, 0.09, c.steel, upper = 0 },
  beam { { 0, 0, -0.44 }, { 0, 0, -0.16 }, 0.1, c.red, upper = 0, sides = 3 },
}

return set
