-- The latest lines of the log, over the top of the screen.
local ui = import "kit/panel"

return object "DebugConsole" {
  layer = "UI",
  Rect {}, Canvas { sorting_order = 90 }, Scaler {},
  LogConsole { text = ref "Lines", lines = 20 },
  ui.box {
    name = "Sheet", at = "top", y = -20, w = -40, h = 720, color = "night", alpha = 0.8, touchable = false,
    ui.node {
      name = "Lines", w = -40, h = -40,
      Text { font_size = 28, color = "#FFFFFF", align = { 0, 1 }, markup = false },
    },
  },
}
