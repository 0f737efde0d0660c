local ui = import "kit/panel"

return ui.panel {
  animated = false,
  ui.safe_area {
    ui.node {
      control = "神秘人", active = false, at = "top_left", x = 20, y = -310, w = 160, h = 190,
      ui.image { name = "Rim", picture = "pictures/ui/disc", size = 150, at = "top", color = "card" },
      ui.image { name = "Disc", picture = "pictures/ui/disc", size = 132, at = "top", y = -9, color = "gem" },
      ui.icon { icon = "visitor", size = 140, at = "top", y = 4 },
      ui.box {
        name = "Time", at = "bottom", w = 156, h = 54, radius = 27, color = "night", alpha = 0.75,
        ui.label { control = "神秘人倒计时", text = "10:00", color = "white", font_size = 38, w = -16, h = 0, wrap = false },
      },
    },
  },
}
