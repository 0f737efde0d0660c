-- The land and plants of the first world.
local c, nature = import "kit/palette", import "kit/shapes/nature"
local theme = c.meadow

return nature.theme(theme, {
  nature.round_tree(theme.leaf, theme.bright),
  nature.pine("#238A55", "#5FC45A"),
  nature.round_tree("#F06F9C", "#FFD0DF"),
})
