-- A speech bubble in the world. The game sizes "文本1" and "文本" to what is said.
local ui = import "kit/panel"

return ui.named(object "UIDialog" {
  Group {},
  Animator { controller = "animator/ui/panel", unscaled_time = true },
  ui.world_canvas {
    name = "Card", order = 5,
    ui.bubble {
      control = "文本1", w = 600, h = 164, scale = 1.4, y = 40,
      ui.label { control = "文本", y = 4, w = 560, h = 164, font_size = 42 },
    },
  },
})
