-- What stands in for the banner ad. Touches pass through it.
local ui = import "kit/panel"

return ui.box {
  name = "AdBanner", at = "bottom", y = 12, w = 720, h = 92, radius = 30, color = "night", alpha = 0.72,
  ui.row {
    gap = 18,
    ui.icon { icon = "play", size = 64 },
    ui.label { key = "ad_banner", color = "#C9DAEC", font_size = 36, max_width = 560, wrap = false },
  },
}
