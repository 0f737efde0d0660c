-- A speech bubble in the world. The game sizes "文本1" and "文本" for lines wider than half the screen, which would run off
-- it beside a speaker near the edge. So the bubble that shows keeps a narrow size of its own, and the text wraps in it.
local ui = import "kit/panel"

return ui.named(object "UIDialog" {
  Group {},
  Animator { controller = "animator/ui/panel", unscaled_time = true },
  ui.world_canvas {
    name = "Card", order = 5,
    ui.image { control = "文本1", alpha = 0, w = 600, h = 164 },
    ui.bubble {
      w = 430, h = 176, scale = 1.25, y = 40,
      ui.node {
        name = "Room", w = 380, h = 70, y = 4, -- Adds its height to the text's, so that a short line may wrap too.
        ui.label { control = "文本", text = "Hello!", max_width = 380, h = 0, font_size = 38 },
      },
    },
  },
})
