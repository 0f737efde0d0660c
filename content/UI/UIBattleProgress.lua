local ui = import "kit/panel"

local MOST_WAVES = 6

local function marker()
  return ui.image {
    name = "Wave", picture = "pictures/ui/disc", at = "left", pivot = "center", size = 60, color = "#7D2524", active = false,
    ui.icon { icon = "skull", size = 50 },
  }
end

return ui.panel {
  name = "UIBattleProgress", animated = false,
  ui.safe_area {
    ui.label { control = "关卡", style = "light", outline = "night", font_size = 48, at = "top", y = -256, w = 560 },
    ui.bar {
      control = "进度", at = "top", y = -204, w = 600, h = 40, color = "gold", track = "night",
      ui.node { control = "进度标记", each(MOST_WAVES, marker) },
    },
    ui.box {
      control = "当心", at = "top", pivot = "center", y = -410, w = 620, h = 124, radius = 62, color = "#7D2524", active = false,
      ui.box { w = -14, h = -14, radius = 55, color = "red" },
      ui.icon { icon = "skull", size = 132, at = "left", x = 6, y = 6, ui.motion "pulse" },
      ui.label { key = "wave_warning", style = "light", outline = "#7D2524", font_size = 58, x = 56, w = 430, h = 100 },
    },
  },
}
