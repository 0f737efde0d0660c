local ui = import "kit/panel"

-- `list` gets the off look, the on look and the button, in that order. The whole row is the button.
local function setting(list, icon, key)
  local look = { list = list, at = "right", x = -36, w = 190, h = 84 }
  return ui.well {
    name = icon, w = -110, h = 150,
    ui.icon { icon = icon, size = 96, at = "left", x = 28 },
    ui.label { key = key, style = "value", at = "left", x = 148, w = -400, h = -30, align = "left" },
    ui.switch_look(with(look, { on = false, active = false })),
    ui.switch_look(with(look, { on = true })),
    ui.hit_area { list = list },
  }
end

return ui.panel {
  name = "UISet",
  ui.backdrop(),
  ui.card {
    title = "settings", close = "退出", w = 900,
    setting("背景", "music", "settings_music"),
    setting("音效", "speaker", "settings_effects"),
    setting("震动", "vibrate", "settings_vibration"),
  },
}
