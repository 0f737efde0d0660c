local ui = import "kit/panel"

return ui.panel {
  ui.backdrop(),
  ui.card {
    title = "offline_title", w = 900,
    ui.node {
      name = "Picture", h = 360,
      ui.rays { size = 480 }, ui.model { mesh = "models/items/ore_pile", zoom = 230, y = -50, tilt = 25 },
      ui.icon { icon = "clock", size = 130, x = 200, y = 100, ui.motion "bob" },
    },
    ui.label { key = "offline_text", lines = 2 },
    ui.well { h = 140, w = 520, ui.amount { icon = "ore", control = "矿石", text = "+0", font_size = 76 } },
    ui.ad_button {
      control = "看广告", w = 560, h = 170, key = "battle_claim_double", shimmer = true,
      price = { icon = "ore", control = "双倍", text = "+0" },
    },
    ui.pay_button { control = "关闭", w = 560, h = 130, key = "git_it" },
  },
}
