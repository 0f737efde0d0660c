-- The land and plants of the first world.
local c, nature = import "kit/palette", import "kit/shapes/nature"
local theme = c.meadow

return nature.theme(theme, {
  nature.round_tree(theme.leaf, theme.bright),
  nature.pine("#17744F", "#45B062"),
  nature.round_tree("#F06F9C", "#FFD0DF"),
})
