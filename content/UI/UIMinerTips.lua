local ui, offer = import "kit/panel", import "kit/miner_offer"

local HEAD = 170 -- From a miner's feet to just above his helmet.

return ui.panel {
  ui.node {
    name = "self", size = 10, ScreenFollower {},
    ui.bubble {
      control = "远距离界面", y = HEAD, w = 290, h = 116, active = false,
      ui.icon { icon = "miner", size = 84, at = "left", x = 16, y = 4 },
      ui.label { key = "hire", at = "right", x = -18, y = 4, w = 166, wrap = false },
    },
    ui.bubble {
      control = "近距离界面", y = HEAD, w = 400, h = 300,
      offer.places { at = "top", y = -24, size = 92 },
      offer.button { at = "bottom", y = 20, w = 350 },
    },
  },
}
