-- The player and the islands' folk.
local m, c, f = import "kit/model", import "kit/palette", import "kit/shapes/figure"
local box, ball, prism, hair, hat = m.box, m.ball, m.prism, f.hair, f.hat
local set = {}

local CHESTNUT, GINGER, GREY = "#7A4424", "#D9692B", "#E4E4EC"

local function scarf(color) return prism { 0.33, 0.11, color, upper = 0.37, sides = 6, at = { 0, 0.73, 0 } } end
local function buckle() return m.patch { m.rectangle(0.13, 0.1), c.gold, at = { 0, 0.38, -0.216 } } end
local function moustache(color)
  return f.mark({ { -0.09, 0.035 }, { 0.03, 0.04 }, { 0.11, -0.03 }, { -0.09, -0.03 } }, color, 0.09, 1.01, 3)
end

f.add(set, "player", { shirt = c.blue, sleeves = c.white, trousers = c.navy, extras = {
  hair(CHESTNUT), scarf(c.red), buckle(),
  f.mop(CHESTNUT, c.red),
  m.beam { { 0, 1.28, 0.42 }, { 0.2, 1.08, 0.58 }, 0.04, c.red, upper = 0.09, mirror = "x" },
  m.extrude { { { -0.24, 0.1 }, { -0.2, -0.12 }, { -0.08, -0.02 }, { 0.04, -0.14 }, { 0.12, 0.1 } }, 0.07, CHESTNUT, at = { 0, 1.43, -0.4 }, turn = { 18, 0, 0 } },
} })

f.add(set, "miner", { shirt = c.orange, trousers = c.navy, skin = c.tan, extras = {
  hair(c.ink), moustache(c.ink), f.apron(c.navy), f.helmet(c.gold),
  prism { 0.12, 0.14, c.iron, sides = 6, at = { 0, 1.54, -0.36 }, turn = { -70, 0, 0 } },
  m.patch { m.oval(0.09, 0.09, 6), "#FFFBE0", glow = true, at = { 0, 1.592, -0.5 }, turn = { 20, 0, 0 } },
} })

f.add(set, "shopkeeper", { shirt = c.white, trousers = c.timber, girth = 1.12, extras = {
  hair(GINGER), moustache(GINGER), f.apron(c.green),
  hat({ { 0.3, 0.04 }, { 0.56, 0.05 }, { 0.37, 0.12 }, { 0.36, 0.19 }, { 0.35, 0.3 }, { 0, 0.31 } }, { c.straw, c.straw, c.red, c.straw }),
} })

f.add(set, "smith", { shirt = c.slate, sleeves = c.tan, skin = c.tan, trousers = c.coal, gloves = c.timber, girth = 1.22, extras = {
  f.beard(GINGER), f.apron(c.wood), f.mop(c.tan, c.coal),
  m.lathe { { { 0.13, 0 }, { 0.13, 0.16 }, { 0.09, 0.16 }, { 0, 0.18 } }, { c.iron, c.steel, c.glass }, sides = 6,
    at = { 0.14, 1.42, -0.36 }, turn = { -65, 0, 0 }, mirror = "x" },
} })

f.add(set, "healer", { shirt = c.white, trousers = c.teal, boots = c.white, extras = {
  hair("#F5A3B8"), f.mop("#F5A3B8"), ball { 0.18, "#F5A3B8", at = { 0.46, 1.1, 0.12 }, mirror = "x" }, f.apron(c.teal),
  box { 0.52, 0.26, 0.36, c.white, taper = { 1.15, 1 }, at = { 0, 1.54, -0.1 } },
  m.patch { m.rectangle(0.2, 0.07), c.green, at = { 0, 1.7, -0.286 }, vary = 0 },
  m.patch { m.rectangle(0.07, 0.2), c.green, at = { 0, 1.7, -0.29 }, vary = 0 },
} })

f.add(set, "merchant", { shirt = c.purple, trousers = c.navy, skin = c.tan, extras = {
  hair(GREY), f.beard(GREY), buckle(),
  hat({ { 0.3, 0.02 }, { 0.62, 0.02 }, { 0.38, 0.12 }, { 0.32, 0.24 }, { 0.14, 0.56 }, { 0, 0.9 } }, { c.purple, c.purple, c.gold, c.purple }),
} })

f.add(set, "collector", { shirt = "#2F8F7A", trousers = c.coal, extras = {
  hair(GREY), moustache(GREY), f.mark(m.oval(0.12, 0.12), c.gold, 0.15, 1.13, 0.3), f.mark(m.oval(0.09, 0.09), c.white, 0.15, 1.13, 0.65),
  m.patch { { { 0, 0 }, { 0.13, 0.07 }, { 0.13, -0.07 } }, c.red, at = { 0, 0.7, -0.22 }, mirror = "x" },
  hat({ { 0.3, 0.06 }, { 0.54, 0.06 }, { 0.33, 0.14 }, { 0.32, 0.25 }, { 0.36, 0.6 }, { 0, 0.6 } }, { c.coal, c.coal, c.red, c.coal }),
} })

f.add(set, "weapon_seller", { shirt = c.red, sleeves = c.brown_skin, skin = c.brown_skin, trousers = c.coal, girth = 1.1, extras = {
  f.beard(c.ink), buckle(),
  hat({ { 0.38, -0.04 }, { 0.5, 0.08 }, { 0.47, 0.2 }, { 0.38, 0.32 }, { 0, 0.42 } }, { c.bone, c.teal, c.bone }),
  ball { 0.1, c.red, at = { 0, 1.52, -0.47 } }, m.beam { { 0, 1.55, -0.38 }, { 0, 1.95, -0.26 }, 0.08, c.gold, upper = 0 },
} })

f.add(set, "soldier", { shirt = c.blue, sleeves = c.steel, trousers = c.iron, extras = {
  hair(c.iron), f.helmet(c.steel, c.iron), f.apron(c.white),
  m.extrude { { { -0.25, 0 }, { -0.3, 0.2 }, { 0.05, 0.3 }, { 0.42, 0.12 }, { 0.48, -0.25 } }, 0.13, c.blue, at = { 0, 1.62, 0.1 }, turn = { 0, -90, 0 } },
} })

f.add(set, "bowman", { shirt = c.blue, sleeves = c.white, trousers = c.timber, extras = {
  hair(c.straw), scarf(c.white), buckle(),
  hat({ { 0.4, 0.02 }, { 0.52, 0.06 }, { 0.4, 0.16 }, { 0, 0.5 } }, { c.navy, c.navy, c.blue }),
  m.beam { { 0.3, 1.5, 0 }, { 0.52, 1.95, 0.25 }, 0.09, c.white, upper = 0 },
} })

return set
