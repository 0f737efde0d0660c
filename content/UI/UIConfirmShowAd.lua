local ui = import "kit/panel"

return ui.panel {
  name = "UIConfirmShowAd",
  ui.backdrop(),
  ui.card {
    w = 860, title = { control = "标题", key = "title_reward" },
    ui.node {
      name = "Gift", h = 300,
      ui.rays { size = 440 },
      ui.icon { icon = "gift", size = 230 },
      ui.image {
        name = "Clock", picture = "pictures/ui/disc", color = "ad", x = 130, y = -84, size = 112,
        ui.label { control = "倒计时", text = "3", style = "light", outline = "#194B8A", font_size = 72, w = 0, h = 0 },
      },
    },
    ui.label { control = "内容", key = "text_reward", lines = 2 },
    ui.ad_button { control = "查看按钮", label = { control = "展示", key = "show_time" }, w = 540, shimmer = true },
    ui.text_button { control = "关闭按钮", label = { control = "不谢", key = "no_thanks" }, h = 90 },
  },
}
