-- The frame rate, in the top left corner. Its canvas is not scaled, so these are pixels.
local ui = import "kit/panel"

return object "FPS" {
  layer = "UI",
  Rect {}, Canvas { sorting_order = 91 },
  FPS { label = ref "Label" },
  ui.box {
    at = "top_left", x = 10, y = -10, w = 100, h = 50, radius = 8, color = "night", alpha = 0.8, touchable = false,
    ui.label { text = "FPS:", font_size = 18, color = "white", w = -8, h = 0, wrap = false },
  },
}
