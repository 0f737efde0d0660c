-- What stands in for a full-screen ad. `AdScreen` runs its countdown.
local ui = import "kit/panel"

return ui.panel {
  name = "AdCard", animated = false,
  ui.backdrop { alpha = 1 },
  ui.glow { size = 1500, y = 170, color = "ad", alpha = 0.55 },
  ui.rays { size = 1000, y = 170, color = "white", alpha = 0.16 },
  ui.icon { icon = "play", size = 420, y = 170 },
  ui.label { key = "ad_break", style = "title", outline = "night", y = -190 },
  ui.column {
    control = "reward", y = -440, w = -160,
    ui.icon { icon = "gift", size = 140 },
    ui.label { key = "ad_watch_to_end", style = "light", outline = "night", font_size = 46, lines = 2, w = 860, align = "top" },
  },
  ui.safe_area {
    ui.image {
      name = "Timer", picture = "pictures/ui/disc", color = "#2C4666", size = 132, at = "top_left", x = 44, y = -44,
      ui.image { control = "ring", picture = "pictures/ui/ring", color = "gold", fill = 1, fill_mode = "radial" },
      ui.label { control = "countdown", text = "5", style = "light", outline = "night", font_size = 58, w = -40, h = 0, wrap = false },
    },
    ui.close_button { control = "close", size = 124, x = -44, y = -48 },
  },
}
