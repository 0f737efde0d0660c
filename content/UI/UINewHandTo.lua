-- The guide's pointer, and the hand that panels borrow.
local ui = import "kit/panel"

local POINTER = 210

return ui.panel {
  animated = false,
  ui.node { name = "1", size = POINTER }, -- Stands on the target.
  ui.node { control = "新手箭头1", size = 1 },
  ui.node {
    control = "新手出现提示", size = POINTER, active = false,
    ui.node {
      name = "GameObject", size = POINTER,
      ui.icon {
        control = "新手箭头", icon = "pictures/ui/guide_arrow", size = 150, ui.motion "bob",
        ui.icon { name = "Rim", icon = "pictures/ui/guide_arrow_rim", size = 150 }, -- Still reads when the arrow turns faint.
      },
    },
  },
  ui.node {
    control = "动画", size = 170, active = false, free = true,
    Canvas { sorting_order = 11 }, -- Over the rest of the panel that borrows it.
    ui.icon { icon = "hand", size = 170, x = 150, y = 10, ui.motion "bob" },
  },
}
