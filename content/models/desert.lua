-- The land and plants of the second world.
local c, nature = import "kit/palette", import "kit/shapes/nature"
local theme = c.desert

return nature.theme(theme, {
  nature.palm(theme.leaf, theme.bright),
  nature.cactus(theme.leaf, theme.bright, c.pink),
  nature.round_tree("#7F9C3A", "#D3D661", c.orange),
})
