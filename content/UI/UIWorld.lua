local ui = import "kit/panel"

return ui.panel { name = "UIWorld", ui.backdrop(), ui.card { close = "退出", ui.icon { icon = "map", size = 300 } } }
