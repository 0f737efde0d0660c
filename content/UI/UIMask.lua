-- Covers a voyage to or from a battle.
local ui, seascape = import "kit/panel", import "kit/seascape"

return ui.panel {
  name = "UIMask", animated = false,
  seascape.backdrop(210),
  seascape.boat { y = -170, zoom = 140 },
  ui.label { key = "sailing", style = "title", outline = "#124E86", font_size = 68, y = -540 },
}
