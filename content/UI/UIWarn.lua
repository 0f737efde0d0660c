-- The game tints "背景" and "中心" for each kind of warning.
local ui = import "kit/panel"

local showing = {
  events = { { 0.3, "Show" } },
  tracks = {
    { path = "Banner", property = "scale.y", keys = { { 0, 0 }, { 0.2, 1, "out_back" } } },
    { path = "Banner/标题", property = "scale", keys = { { 0, 2 }, { 0.3, 1, "out_back" }, { 1.8, 1.08 } } },
    { path = "Banner/中心", property = "scale.x", ease = "in_out_sine", keys = { { 0, 0.3 }, { 0.4, 1.1 }, { 0.9, 0.8 }, { 1.4, 1.1 }, { 2, 0.8 } } },
  },
}

local function edge(side) return ui.image { name = "Edge", picture = "pictures/ui/band", at = side, h = 8 } end

return ui.panel {
  name = "UIWarn", animated = false,
  Animator { controller = { states = { Show = showing } } },
  ui.node {
    name = "Banner", y = 400, h = 290,
    ui.image { control = "背景", picture = "pictures/ui/band", color = "#EC0000", scale = { 1.5, 1, 1 } },
    ui.glow { control = "中心", color = "#FF7522", w = 1000, h = 280 },
    edge "top", edge "bottom",
    ui.label { control = "标题", key = "title1", style = "title", outline = "night", font_size = 110, y = 44, w = 900, wrap = false },
    ui.label { control = "说明", key = "title1_text", style = "light", outline = "night", y = -74, w = 960, wrap = false },
  },
}
