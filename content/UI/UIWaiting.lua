local ui = import "kit/panel"

local dots = 8
local turning = { loop = true, tracks = { { property = "rotation.z", keys = { { 0, 0 }, { 1.1, -360 } } } } }

return ui.panel {
  name = "UIWaiting",
  ui.backdrop(),
  ui.node {
    name = "Spinner", size = 10, y = 40,
    Animator { unscaled_time = true, controller = { initial = "Turn", states = { Turn = turning } } },
    each(dots, function(i)
      local angle = -2 * math.pi * i / dots
      return ui.image {
        name = "Dot", picture = "pictures/ui/disc", x = 100 * math.cos(angle), y = 100 * math.sin(angle),
        size = 22 + 4 * i, alpha = 0.2 + 0.8 * i / dots,
      }
    end),
  },
  ui.label { key = "loading", style = "light", outline = "night", y = -170 },
}
