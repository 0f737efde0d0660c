local ui = import "kit/panel"

return ui.panel {
  name = "CheatWnd2", animated = false,
  ui.backdrop(),
  ui.card {
    title = "cheats", close = { name = "Button1" }, w = 860,
    ui.well { h = 170, ui.input { name = "InputField", w = -50, h = 120 } },
    ui.pay_button { name = "Button", key = "ok" },
  },
}
