-- The land and plants of the third world.
local c, nature = import "kit/palette", import "kit/shapes/nature"
local theme = c.snow

return nature.theme(theme, {
  nature.pine(theme.leaf, theme.bright, theme.cap),
  nature.round_tree("#5FA6DE", "#F0FAFF"),
  nature.snowman(),
})
