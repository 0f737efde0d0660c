local ui = import "kit/panel"

local WIDTH, HEIGHT = 840, 300 -- Of each world's picture.

local row = ui.named(ui.node {
  name = "Row", w = WIDTH, h = HEIGHT, active = false,
  ui.image {
    control = "背景按钮", picture = "pictures/worlds/meadow", Button { squash = 0.03 },
    ui.box { control = "锁", color = "night", alpha = 0.55, radius = 40, ui.icon { icon = "lock", size = 130, x = 220, y = 30 } },
    ui.label { control = "名字", style = "title", font_size = 60, at = "top_left", x = 36, y = -24, w = 480, align = "left", wrap = false },
    ui.row {
      name = "Earnings", at = "top_left", x = 36, y = -112, gap = 10,
      ui.icon { icon = "ore", size = 60 },
      ui.label { control = "倍率", style = "light", color = "gold", font_size = 44, max_width = 380, wrap = false },
    },
    ui.box {
      name = "Strip", at = "bottom", y = 20, w = -44, h = 64, color = "night", alpha = 0.7,
      ui.label { control = "等级", color = "white", font_size = 36, w = -40, h = 0, wrap = false },
    },
    ui.badge { control = "红点", text = "", size = 60, x = -46, y = -46 },
    ui.box {
      control = "新地图开启", color = "pay", at = "top_right", pivot = "center", x = -176, y = -160, w = 280, h = 84, ui.motion "pulse",
      ui.label { key = "world_open", style = "light", outline = "#256524", font_size = 44, w = -30, h = 0, wrap = false },
    },
  },
})

return ui.panel {
  tables = {
    nameGameObject = { ["物件"] = ref "Card/Row" },
    nameObjectArray = { ["背景图"] = each(import "kit/worlds", function(world) return "pictures/worlds/" .. world.theme end) },
  },
  ui.backdrop(),
  ui.card {
    title = "world_title", close = "退出", h = 1340,
    row,
    ui.column {
      control = "父节点", at = "top", y = -160, gap = 24,
      ui.well { control = "即将到来", w = WIDTH, h = 130, ui.label { key = "world_soon", style = "note", font_size = 44 } },
    },
  },
}
