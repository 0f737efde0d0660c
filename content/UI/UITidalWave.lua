local ui = import "kit/panel"

return ui.panel {
  name = "UITidalWave",
  ui.backdrop { control = "主屋升级说明", alpha = 0.15 },
  ui.low_card {
    title = "quake",
    ui.well {
      h = 230,
      ui.rays { at = "left", x = -10, size = 260 },
      ui.icon { icon = "bolt", size = 170, at = "left", x = 35 },
      ui.label { key = "quake_text", at = "left", x = 250, w = 590, h = 190, align = "left" },
    },
    ui.pay_button { control = "升级按钮说明", key = "quake_go", shimmer = true, w = 520, h = 160 },
  },
}
