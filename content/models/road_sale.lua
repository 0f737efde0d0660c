-- The marks of a tile that is for sale.
local m, c = import "kit/model", import "kit/palette"

local function dash(x, length) return m.box { length, 0.1, 0.2, c.white, at = { x, 0, -2.35 } } end

return {
  -- The tile's outline, floating on the sea.
  outline = m.group {
    m.group {
      dash(-0.65, 0.8), dash(0.65, 0.8), dash(-2.05, 0.8), dash(2.05, 0.8),
      copies = { count = 4, turn = { 0, 90, 0 } },
    },
    glow = true, vary = 0,
  },
  -- A wooden landing, with an arrow toward +z.
  pad = m.group {
    m.box { 0.4, 0.07, 1.7, c.plank, vary = 0.06, at = { -0.645, 0, 0.3 }, copies = { count = 4, move = { 0.43, 0, 0 } } },
    m.prism { 0.12, 1.5, c.wood, top = c.plank, sides = 6, at = { 0.9, -1, 1.05 }, mirror = "x" },
    m.extrude {
      m.symmetric { { 0, 0 }, { 0.5, 0.5 }, { 0.2, 0.5 }, { 0.2, 0.95 } }, 0.04, c.yellow,
      glow = true, turn = { -90, 0, 0 }, at = { 0, 0.09, 0.75 },
    },
  },
}
