-- The HUD: the three counters along the top, and the buttons down the right edge.
local ui = import "kit/panel"

local row_y = -78
local gain_labels = 4

local floating = {
  states = {
    oreAnimation = {
      tracks = {
        { property = "Rect.position.y", relative = true, keys = { { 0, -46 }, { 0.9, 0, "out_cubic" } } },
        { property = "scale", keys = { { 0, 0.5 }, { 0.2, 1, "out_back" } } },
        { property = "Graphic.alpha", keys = { { 0, 1 }, { 0.5, 1 }, { 0.9, 0 } } },
      },
    },
  },
}

local function gains(list, color)
  return each(gain_labels, function()
    return ui.label {
      name = "Gain", list = list, style = "light", color = color, alpha = 0, x = 30, y = -72, w = 260, wrap = false,
      Animator { controller = floating },
    }
  end)
end

local function counter(icon, total, x, w, parts)
  return ui.pill(with({ name = icon, icon = icon, label = { control = total }, at = "top_left", pivot = "left", x = x, y = row_y, w = w }, parts))
end

local function shower(control, icon)
  return ui.node {
    control = control, size = 10,
    Particles {
      autoplay = false, shape = "disc", radius = 40, speed = { 500, 1200 }, drag = 7, lifetime = 2, size = { 70, 96 },
      rotation = { -25, 25 }, picture = "pictures/icons/" .. icon,
    },
    ParticleTargetMove { delayTime = 0.2, speed = 500, speedAddDelta = 14000, oncePar = true },
  }
end

return ui.panel {
  name = "UIOre", animated = false,
  counter("ore", "总矿石", 48, 262, { gains("矿石文本", "#CFF3FF") }),
  counter("gold", "总金币", 350, 262, {
    gains("金币文本", "gold"),
    ui.hit_area { control = "添加金币矿石", at = "left", pivot = "center", x = 30, size = 100 },
  }),
  counter("gem", "砖石", 652, 236),

  ui.icon_button { control = "设置音乐", icon = "gear", at = "top_right", pivot = "right", x = -28, y = row_y - 4, size = 124 },
  ui.icon_button { control = "世界地图", icon = "map", at = "top_right", x = -28, y = -168, size = 124, ui.badge { control = "世界按钮红点" } },
  ui.icon_button { control = "进入副本", icon = "pickaxe", at = "top_right", x = -28, y = -316, size = 124, active = false },

  ui.node {
    name = "Flights",
    ui.node { name = "Way", list = "砖石移动", x = 190, y = 90, size = 10 },
    ui.node { name = "Way", list = "砖石移动", x = 330, y = 420, size = 10 },
    ui.icon { control = "砖石物体", icon = "gem", size = 120, active = false },
    ui.icon { control = "砖石物体1", icon = "gem", size = 120, active = false },
    shower("金sss币", "gold"),
    shower("砖sss石", "gem"),
  },
}
