-- What comes out of the lairs. The rig's scale makes the brute and the boss big.
local m, c, f = import "kit/model", import "kit/palette", import "kit/shapes/figure"
local group, box, beam, mark = m.group, m.box, m.beam, f.mark
local set = {}

local function ears(color) return beam { { 0.3, 1.15, 0 }, { 0.76, 1.36, 0.04 }, 0.17, color, upper = 0, mirror = "x" } end

local function pauldrons(color)
  return group { m.dome { 0.24, 0.2, color, sides = 6 }, m.cone { 0.08, 0.22, c.bone, sides = 4, at = { 0, 0.16, 0 } },
    at = { 0.44, 0.74, 0 }, turn = { 0, 0, -35 }, mirror = "x" }
end

local IMP, OGRE, DEMON, SLIME = "#F2594B", "#8F6BD9", "#B5283F", "#FF6FB5"

f.add(set, "grunt", { skin = IMP, shirt = c.timber, sleeves = IMP, trousers = c.coal, boots = c.coal, face = f.scowl(), extras = {
  ears(IMP), m.cone { 0.1, 0.28, c.bone, sides = 5, at = { 0.2, 1.4, -0.1 }, turn = { 0, 0, -15 }, mirror = "x" },
  m.cone { 0.1, 0.24, c.coal, sides = 4, at = { 0, 1.42, -0.08 }, turn = { 15, 0, 0 }, copies = { count = 3, move = { 0, -0.02, 0.16 } } },
} })

f.add(set, "brute", { skin = OGRE, shirt = OGRE, trousers = c.timber, boots = c.coal, girth = 1.45, face = f.scowl(), extras = {
  f.helmet(c.iron, c.coal), f.horns(c.bone, 0.36), pauldrons(c.iron), f.apron(c.lighter(OGRE, 0.4)),
} })

f.add(set, "archer", { skin = c.bone, shirt = c.coal, sleeves = c.bone, trousers = c.coal, boots = c.bone,
  face = group {
    mark(m.oval(0.1, 0.11), c.ink, 0.15, 1.13), mark(m.oval(0.035, 0.035, 5), c.red, 0.14, 1.12, 2, { glow = true }),
    mark(m.rectangle(0.025, 0.08), c.ink, 0.06, 0.96),
  },
  extras = {
    f.hair(DEMON), f.hat({ { 0.46, 0.02 }, { 0.32, 0.28 }, { 0, 0.55 } }, DEMON),
    m.patch { m.rectangle(0.3, 0.05), c.bone, at = { 0, 0.5, -0.215 }, copies = { count = 3, move = { 0, 0.09, 0 } } },
    m.prism { 0.11, 0.6, c.wood, top = c.white, sides = 5, at = { 0.1, 0.42, 0.33 }, turn = { 12, 0, 25 } },
  } })

f.add(set, "boss", { skin = DEMON, shirt = c.coal, trousers = c.ink, boots = c.gold, girth = 1.4, face = f.scowl("#FFF3A8"), extras = {
  f.horns(c.coal, 0.6), pauldrons(c.gold), f.apron(c.gold),
  m.prism { 0.27, 0.14, c.gold, upper = 0.3, sides = 5, top = c.purple, at = { 0, 1.43, 0 } },
  m.cone { 0.09, 0.22, c.gold, sides = 4, at = { 0, 1.55, -0.25 }, copies = { count = 5, turn = { 0, 72, 0 } } },
  box { 1, 0.72, 0.07, c.purple, taper = { 0.65, 1 }, at = { 0, 0.12, 0.5 }, turn = { -20, 0, 0 } },
} })

-- The splitter is all body, with its young budding from its sides.
local function blob(size, at)
  return m.lathe { { { 0.5, 0 }, { 0.66, 0.16 }, { 0.64, 0.5 }, { 0.46, 0.84 }, { 0.16, 1.02 }, { 0, 1.22 } }, SLIME,
    tip = c.lighter(SLIME, 0.45), sides = size == 1 and 8 or 6, scale = size, at = at }
end
set.slime = group {
  blob(1), blob(0.36, { 0.68, 0, 0.05 }), blob(0.3, { -0.66, 0, 0.15 }),
  group { group { f.scowl(c.white), at = { 0, -1.1, -f.face } }, scale = 1.15, turn = { 15, 0, 0 }, at = { 0, 0.52, -0.6 } },
}
set.slime_body = f.worn(set.slime)

return set
