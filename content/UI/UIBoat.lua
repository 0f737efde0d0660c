local ui = import "kit/panel"

return ui.panel {
  name = "UIBoat",
  ui.node {
    name = "self", size = 10, ScreenFollower {},
    ui.bubble {
      w = 400, h = 160,
      ui.icon { icon = "boat", size = 96, at = "left", x = 20, y = 4 },
      ui.label { control = "搜索", style = "value", font_size = 42, x = 50, y = 34, w = 250, h = 60 },
      ui.label { control = "已满", key = "entries_full", style = "good", font_size = 38, x = 50, y = -24, w = 250, h = 52 },
      ui.node {
        control = "未满", x = 50, y = -24, w = 240, h = 46,
        ui.bar { control = "进度", w = 0, h = 46, color = "ad", label = { control = "进度值" } },
      },
    },
    ui.ad_button { control = "按钮", key = "entry_by_ad", active = false, y = 272, w = 360, h = 130, shimmer = true },
  },
}
