-- The three pets, each in one piece and facing +z.
local m, c = import "kit/model", import "kit/palette"
local group, box, ball, beam, patch = m.group, m.box, m.ball, m.beam, m.patch

local function pet(fur, belly, extras)
  return group {
    box { 0.42, 0.34, 0.58, fur, bevel = 0.1, at = { 0, 0.12, 0.12 } },
    box { 0.13, 0.18, 0.15, belly, at = { 0.13, 0, -0.06 }, copies = { count = 2, move = { 0, 0, 0.36 } }, mirror = "x" },
    box { 0.56, 0.46, 0.46, fur, bevel = 0.1, at = { 0, 0.32, -0.2 } },
    box { 0.24, 0.13, 0.12, belly, at = { 0, 0.38, -0.46 } },
    patch { m.oval(0.045, 0.06), c.ink, at = { 0.125, 0.59, -0.436 }, mirror = "x" },
    patch { m.oval(0.016, 0.02, 4), c.white, glow = true, at = { 0.115, 0.615, -0.442 }, mirror = "x" },
    box { 0.08, 0.05, 0.05, c.ink, at = { 0, 0.47, -0.51 } },
    group(extras), turn = { 0, 180, 0 },
  }
end

local FOX, DRAGON = "#FF8A3D", "#3FCFAE"

return {
  dog = pet("#E8B66B", c.bone, {
    box { 0.11, 0.34, 0.22, c.timber, taper = { 1, 0.7 }, at = { 0.36, 0.44, -0.18 }, turn = { 0, 0, 18 }, mirror = "x" },
    box { 0.46, 0.3, 0.08, c.red, at = { 0, 0.2, 0.06 } },
    beam { { 0, 0.38, 0.36 }, { 0, 0.7, 0.54 }, 0.08, c.timber, upper = 0.02 },
    patch { m.rectangle(0.08, 0.1), c.pink, at = { 0, 0.36, -0.526 } },
  }),
  fox = pet(FOX, c.white, {
    m.cone { 0.15, 0.3, FOX, tip = c.timber, sides = 4, at = { 0.17, 0.74, -0.18 }, turn = { 0, 0, -12 }, mirror = "x" },
    m.lathe { { { 0.05, 0 }, { 0.19, 0.25 }, { 0.16, 0.42 }, { 0, 0.64 } }, { FOX, FOX, c.white }, sides = 6, at = { 0, 0.32, 0.34 }, turn = { 42, 0, 0 } },
  }),
  dragon = pet(DRAGON, "#FFF0A8", {
    m.cone { 0.07, 0.24, c.bone, sides = 4, at = { 0.16, 0.76, -0.14 }, turn = { 22, 0, -10 }, mirror = "x" },
    m.extrude { { { 0, 0 }, { 0.2, 0.36 }, { 0.56, 0.3 }, { 0.42, 0.14 }, { 0.42, -0.02 } }, 0.04, c.purple,
      at = { 0.15, 0.42, 0.14 }, turn = { 40, -10, 0 }, mirror = "x" },
    beam { { 0, 0.26, 0.34 }, { 0, 0.36, 0.82 }, 0.14, DRAGON, upper = 0 }, ball { 0.08, c.orange, at = { 0, 0.36, 0.8 } },
    m.cone { 0.07, 0.14, c.orange, sides = 4, at = { 0, 0.45, 0.14 }, copies = { count = 2, move = { 0, -0.02, 0.16 } } },
  }),
}
