-- Twenty suits for the rig's "Armour" mount: five materials, each gaining a helmet, a crest and a cape in turn.
local m, c, f = import "kit/model", import "kit/palette", import "kit/shapes/figure"
local group, box, extrude = m.group, m.box, m.extrude

local function plume(color)
  return extrude { { { -0.25, 0 }, { -0.32, 0.24 }, { 0.05, 0.36 }, { 0.46, 0.16 }, { 0.52, -0.25 } }, 0.15, color,
    bevel = 0.04, at = { 0, 1.62, 0.1 }, turn = { 0, -90, 0 } }
end

local function wings(color)
  return extrude { { { 0, 0 }, { 0.24, 0.06 }, { 0.38, 0.26 }, { 0.27, 0.25 }, { 0.36, 0.52 }, { 0.02, 0.26 } }, 0.07, color,
    at = { 0.42, 1.36, 0.02 }, turn = { 25, 0, 0 }, mirror = "x" }
end

local function spikes(color)
  return group { m.cone { 0.1, 0.36, color, sides = 4, at = { 0, 0, -0.3 }, turn = { -18, 0, 0 }, copies = { count = 6, turn = { 0, 60, 0 } } },
    at = { 0, 1.55, 0.08 }, turn = { 12, 0, 0 } }
end

local MATERIALS = {
  { plate = "#B97B45", trim = c.timber, cloth = c.green, crest = f.horns(c.bone, 0.22) },
  { plate = c.steel, trim = c.iron, cloth = c.red, crest = plume(c.red) },
  { plate = c.gold, trim = "#E08E12", cloth = c.blue, crest = wings(c.white) },
  { plate = "#5FDCF5", trim = c.white, cloth = c.navy, crest = spikes("#D8FBFF") },
  { plate = "#6A3FB5", trim = c.gold, cloth = c.fire, crest = group { f.horns(c.gold, 0.48), plume(c.fire) } },
}

local function suit(look, style, tier)
  return f.worn(group {
    box { 0.62, 0.38, 0.49, look.plate, bevel = 0.08, at = { 0, 0.42, 0 } },
    box { 0.62, 0.1, 0.48, look.trim, at = { 0, 0.35, 0 } },
    m.dome { 0.17 + 0.02 * style, 0.17, style > 2 and look.trim or look.plate, sides = 6, at = { 0.39, 0.7, 0 }, turn = { 0, 0, -28 }, mirror = "x" },
    (style >= 2 or tier > 1) and group {
      f.helmet(look.plate, style >= 2 and look.trim), box { 0.86, 0.44, 0.52, look.plate, bevel = 0.1, at = { 0, 0.9, 0.16 } },
    },
    style >= 2 and m.patch { m.star(2, 0.12, 0.1), look.cloth, at = { 0, 0.6, -0.252 } },
    style >= 3 and look.crest,
    style >= 4 and box { 0.8, 0.66, 0.05, look.cloth, taper = { 0.65, 1 }, at = { 0, 0.16, 0.5 }, turn = { -20, 0, 0 } },
    style >= 4 and m.ball { 0.11, look.cloth, glow = true, vary = 0.15, at = { 0, 1.48, -0.47 } },
  })
end

local set = {}
for tier, look in ipairs(MATERIALS) do
  for style = 1, 4 do set["suit" .. (tier - 1) * 4 + style] = suit(look, style, tier) end
end
return set
