local ui = import "kit/panel"

return ui.panel {
  name = "UITips", animated = false,
  ui.row {
    name = "Toast", y = 330, h = 140, padding = { 44, 0 },
    ui.rounded(70, "night", { alpha = 0.88 }),
    ui.icon { icon = "exclaim", size = 76 },
    ui.label { control = "提示", color = "white", font_size = 48, max_width = 780, h = 116 },
  },
}
