-- The windows' main menu: three tabs along the bottom of the screen.
local ui = import "kit/panel"

local function look(name, color, icon, key, active)
  return ui.tile {
    name = name, w = 0, h = 0, color = color, active = active,
    ui.icon { icon = icon, size = 96, y = 30 },
    ui.label { key = key, y = -48, w = -40, font_size = 38 },
  }
end

local function tab(name, icon, key)
  return ui.node {
    name = name, w = 320, h = 190,
    Toggle { exclusive = true },
    UIMainMenuToggle { m_enableGo = ref "Selected", m_disableGo = ref "Unselected" },
    look("Selected", "gold", icon, key, false),
    look("Unselected", "card", icon, key, true),
  }
end

return ui.row {
  name = "UIMainMenu", at = "bottom", y = 130,
  tab("LevelToggle", "map", "level"), tab("ShopToggle", "gold", "shop"), tab("SettingsToggle", "gear", "settings"),
}
