local ui = import "kit/panel"

return ui.panel { name = "UIMask1", animated = false, ui.backdrop { alpha = 1 } }
