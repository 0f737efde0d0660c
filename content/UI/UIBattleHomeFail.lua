local ui = import "kit/panel"

return ui.panel {
  name = "UIBattleHomeFail", animated = false,
  ui.backdrop(),
  ui.card {
    title = "battle_defeat", gap = 24,
    ui.node { h = 280, w = 400, ui.glow { color = "red", size = 420 }, ui.icon { icon = "skull", size = 240 } },
    ui.label { key = "home_defeat_text", lines = 2, w = 800, h = 120 },
    ui.pay_button { control = "重开", key = "home_revive", icon = "heart", w = 500 },
  },
}
