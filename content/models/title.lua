-- The round island of the title picture; its ground is at y = 0.
local m, c = import "kit/model", import "kit/palette"

return m.group {
  vary = 0.035,
  m.lathe { { { 5.5, -0.95 }, { 5.1, -0.7 }, { 4.3, -0.6 } }, c.sand, sides = 18, jitter = 0.07 },
  m.lathe { { { 4.55, -0.7 }, { 4.6, -0.2 } }, "#A8703F", sides = 18, jitter = 0.05 },
  m.lathe { { { 4.6, -0.26 }, { 4.75, -0.2 }, { 4.7, -0.06 }, { 4.5, 0 }, { 0, 0 } }, c.grass, sides = 18 },
}
