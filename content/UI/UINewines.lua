local ui, upgrade_panel, offer = import "kit/panel", import "kit/upgrade_panel", import "kit/miner_offer"

local function figure(name, icon, y)
  return ui.node {
    name = name, at = "right", x = -24, y = y, w = 620, h = 70,
    ui.icon { icon = icon, size = 62, at = "left" },
    ui.label { name = "Now", list = "说明", text = "0", font_size = 42, at = "left", x = 74, w = 345, align = "left", wrap = false },
    ui.image { name = "Arrow", picture = "pictures/ui/chevron", size = 40, color = "pay", at = "right", x = -156 },
    ui.label { name = "Next", list = "说明", style = "good", font_size = 46, text = "0", at = "right", w = 146, align = "left" },
  }
end

local lesson = ui.node {
  control = "新手状态", active = false, at = "right", x = -14, w = 400, h = 150,
  ui.node { name = "Hand", at = "bottom_right", x = 10, y = -60, size = 130, ui.icon { icon = "hand", size = 130, ui.motion "pulse" } },
}

return upgrade_panel {
  title = "mine2",
  ui.well {
    name = "Crew", h = 176,
    offer.places { at = "left", x = 26, size = 124 },
    offer.button { at = "right", x = -14 },
    lesson,
  },
  ui.well {
    name = "Figures", h = 190,
    figure("Capacity", "chest", 40), figure("Multiplier", "ore", -40),
    ui.model { mesh = "models/buildings/new_mine", zoom = 36, size = 10, at = "left", x = 110, y = -22 },
    ui.label { name = "Level", list = "说明", text = "Level 1", font_size = 38, at = "bottom_left", x = 16, y = 6, w = 200, wrap = false },
  },
  ad = { price = { control = "广告获得材料", text = "Level 1", font_size = 38, max_width = 240 } },
}
