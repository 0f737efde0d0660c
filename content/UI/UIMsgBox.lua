local ui = import "kit/panel"

return ui.panel {
  name = "UIMsgBox", animated = false,
  ui.card { w = 840, close = "关闭按钮", ui.label { control = "提示", font_size = 50, lines = 3, w = -170 } },
}
