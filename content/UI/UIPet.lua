local ui, traders = import "kit/panel", import "kit/traders"

local entry = ui.tile {
  control = "宠物子物体", size = 160, active = false, Button {},
  ui.box { name = "Guang", w = -14, h = -22, y = 4, radius = 34, color = "#FFDD70", active = false },
  ui.icon { name = "Cchong", icon = "pictures/pets/dog", size = 116, y = 14 },
  ui.box {
    name = "img", at = "bottom", y = -4, w = 112, h = 44, radius = 22, color = "#3B4A6B",
    ui.label { name = "Text", text = "lv.1", color = "white", font_size = 32, w = -12, h = 0, wrap = false },
  },
  ui.icon { name = "Dui", icon = "check", size = 64, at = "top_right", x = 12, y = 12, active = false },
}

return ui.panel {
  ui.low_card {
    control = "宠物界面", title = "pets_room", close = "关闭", y = 124,
    ui.well {
      h = 290,
      ui.node { name = "Stage", at = "left", x = 0, size = 290, ui.glow { control = "选中的宠物", size = 300 }, traders.pet_models(180, -76) },
      ui.label { control = "选中的宠物名字", style = "heading", text = "Pet", at = "top_left", x = 324, y = -26, w = 310, align = "left", wrap = false },
      ui.label { control = "等级", style = "good", font_size = 42, text = "Level 1", at = "top_right", x = -34, y = -38, w = 190, align = "right" },
      traders.plate { at = "bottom_right", x = -26, y = 30, w = 526, h = 140, label = { control = "选中的宠物技能", text = "Speed +10%" } },
    },
    ui.node {
      name = "Choice", w = -110, h = 170,
      ui.row { control = "宠物目录", at = "left", w = 520, h = 170, gap = 18, align = "left" },
      ui.pay_button { control = "选中宠物", key = "pet_select", at = "right", w = 330 },
      entry,
    },
  },
  ui.low_card {
    control = "没有宠物", title = "pets_room", close = "没有宠物关闭", active = false,
    ui.well {
      h = 230,
      ui.icon { icon = "visitor", size = 170, at = "left", x = 30 },
      ui.label { key = "pet_none", at = "right", x = -30, w = 610, h = -30, align = "left" },
    },
  },
}
