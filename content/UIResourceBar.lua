-- The windows' resource bar.
local ui = import "kit/panel"

return ui.node {
  name = "UIResourceBar", at = "top", h = 140,
  ui.node { name = "StarRoot", at = "left", x = 50, w = 270, h = 120, ui.pill { icon = "star" } },
}
