-- Shown until the very first touch: a finger that swings a stick about.
local ui = import "kit/panel"

local function swing(property, keys) return { path = "Finger", property = property, ease = "in_out_sine", keys = keys } end

local figure_of_eight = { initial = "Play", states = { Play = { loop = true, tracks = {
  swing("Rect.position.x", { { 0, -110 }, { 1, 110 }, { 2, -110 } }),
  swing("Rect.position.y", { { 0, 0 }, { 0.25, 40 }, { 0.75, -40 }, { 1.25, 40 }, { 1.75, -40 }, { 2, 0 } }),
} } } }

return ui.panel {
  animated = false,
  ui.node {
    control = "自己", at = "bottom", y = 170, size = 270,
    Animator { controller = figure_of_eight, unscaled_time = true },
    ui.image { picture = "pictures/ui/disc", color = "night", alpha = 0.3 },
    ui.image { picture = "pictures/ui/ring", alpha = 0.8 },
    ui.node {
      name = "Finger", size = 130,
      ui.image { picture = "pictures/ui/knob" },
      ui.icon { icon = "hand", size = 160, x = 22, y = -70 },
    },
    ui.label { key = "drag_to_move", style = "light", font_size = 64, at = "top", y = 84, w = 900 },
  },
}
