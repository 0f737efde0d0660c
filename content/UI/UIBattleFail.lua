local ui = import "kit/panel"

return ui.panel {
  name = "UIBattleFail", animated = false,
  ui.backdrop(),
  ui.card {
    title = "battle_defeat", gap = 24,
    ui.node { h = 280, w = 400, ui.glow { color = "red", size = 420 }, ui.icon { icon = "skull", size = 240 } },
    ui.well {
      h = 170,
      ui.icon { icon = "sword", size = 96, at = "left", x = 24 },
      ui.icon { icon = "heart", size = 96, at = "right", x = -24 },
      ui.label { control = "提示", lines = 2, w = 590 },
    },
    ui.row {
      ui.button { control = "重开", key = "battle_home", icon = "house", w = 390 },
      ui.ad_button { control = "重生", key = "battle_retry", w = 440, shimmer = true },
    },
  },
}
