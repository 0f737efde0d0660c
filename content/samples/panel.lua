-- A panel with a line in every script that the game is translated into.
local ui = import "kit/panel"

local greetings = {
  { "Welcome to the <color=#3A9A2B>island</color>!", "Добро пожаловать на <color=#3A9A2B>остров</color>!" },
  { "أهلًا بك في <color=#3A9A2B>الجزيرة</color>!", "ยินดีต้อนรับสู่<color=#3A9A2B>เกาะ</color>ที่นี่" },
  { "Chào mừng bạn đến với <color=#3A9A2B>hòn đảo</color>!", "欢迎来到<color=#3A9A2B>小岛</color>！" },
  { "<color=#3A9A2B>島</color>へようこそ！", "<color=#3A9A2B>섬</color>에 오신 것을 환영해요!" },
}

return ui.panel {
  name = "Sample",
  ui.image { name = "Sea", color = "sea" },
  ui.glow { size = 1900, color = "#8FE6E8" },
  ui.safe_area {
    ui.row {
      at = "top_left", x = 50, y = -56, gap = 44,
      ui.pill { icon = "ore", text = "1.2K", w = 250 },
      ui.pill { icon = "gold", text = "38.5K", w = 250 },
      ui.pill { icon = "gem", text = "120", w = 220 },
    },
    ui.icon_button { icon = "gear", at = "top_right", x = -28, y = -30, ui.badge {} },
  },
  ui.card {
    y = -70, title = { text = "Blacksmith" }, close = "close",
    ui.node {
      h = 250,
      ui.rays { x = -290, size = 380 },
      ui.icon { icon = "pickaxe", x = -290, size = 210 },
      ui.label { text = "Iron Pickaxe", style = "heading", x = 150, y = 76, w = 540, align = "left" },
      ui.label { text = "Breaks rocks in fewer swings.", style = "note", x = 150, y = 10, w = 540, align = "left" },
      ui.bar { x = 150, y = -66, w = 540, value = 0.6, text = "Level 6 / 10" },
    },
    ui.stat { icon = "sword", text = "Damage", now = "120", next = "145" },
    ui.stat { icon = "clock", text = "Swing speed", now = "48", next = "52" },
    ui.column {
      gap = 12,
      each(greetings, function(pair)
        return ui.row {
          gap = 14,
          each(pair, function(line)
            return ui.tile { w = 418, h = 112, ui.label { text = line, font_size = 38, w = -44, h = -20, y = 3 } }
          end),
        }
      end),
    },
    ui.row {
      gap = 30,
      ui.pay_button { control = "upgrade", text = "Upgrade", price = { icon = "gold", text = "2.4K" }, w = 410, h = 160 },
      ui.ad_button { control = "ad", text = "Free", shimmer = true, w = 410, h = 160 },
    },
  },
}
