local ui = import "kit/panel"

return ui.panel { ui.low_card { w = 560, ui.button { control = "挖矿", icon = "pickaxe", key = "dig", w = 440 } } }
