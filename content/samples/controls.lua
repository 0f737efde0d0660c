-- The rest of the panel kit: a list, a switch, a slider, a field, and a building's low card.
local ui = import "kit/panel"

local tasks = {
  { "ore", "Mine 500 ore from the rocks of the northern shore" },
  { "skull", "ปราบมอนสเตอร์ที่บุกเข้ามาบนเกาะของคุณให้ครบยี่สิบตัว" },
  { "boat", "乘船前往新的岛屿，并且击败守护在那里的首领。" },
  { "house", "Raise the house" },
}

return ui.panel {
  name = "Controls",
  ui.image { name = "Grass", color = "#7CCB4E" },
  ui.backdrop { alpha = 0.3 },
  ui.card {
    name = "Tasks", at = "top", y = -90, title = { text = "المهام اليومية" },
    ui.scroll {
      control = "list", h = 440,
      each(tasks, function(task, index)
        return ui.tile {
          ui.icon { icon = task[1], at = "left", x = 24 },
          ui.label { text = task[2], at = "left", x = 140, w = 420, h = -30, align = "left", font_size = 36 },
          ui.pay_button {
            list = "claims", at = "right", x = -20, y = 3, w = 220, h = 116, interactable = index ~= 2,
            price = { icon = "gem", text = tostring(index * 5) },
          },
        }
      end),
    },
    ui.row { gap = 30, ui.toggle { control = "music", on = true }, ui.toggle {}, ui.input { hint = "Name", w = 380 } },
    ui.row {
      gap = 50, h = 110,
      ui.bar { control = "volume", w = 440, h = 44, value = 0.4, color = "gold", draggable = true },
      ui.image { picture = "pictures/ui/ring", size = 100, color = "ad", fill_mode = "radial", fill = 0.7 },
      ui.node { w = 220, h = 100, ui.bubble { w = 220, y = -36, ui.amount { icon = "ore", text = "250", y = 4 } } },
    },
  },
  ui.model { mesh = "models/buildings/shop", y = -160, zoom = 44 },
  ui.low_card {
    title = { text = "Хижина старого рудокопа" }, close = "close",
    ui.stat { icon = "heart", text = "Höchstgeschwindigkeit", now = "999.9K", next = "1.2M" },
    ui.row {
      ui.pay_button { price = { icon = "gold", text = "18.9M" }, interactable = false, w = 320 },
      ui.ad_button { text = "Kostenlos verbessern", w = 320 },
      ui.button { text = "OK", w = 180 },
    },
    ui.text_button { text = "No, thanks", h = 60 },
  },
}
