local ui = import "kit/panel"

local function model(mesh, x) return ui.model { list = "矿堆", mesh = mesh, zoom = 62, yaw = 15, tilt = 25, x = x, y = -50, size = 260 } end

return import "kit/upgrade_panel" {
  title = "lair_empty",
  ui.well {
    h = 280,
    model("models/battle/lair", -230),
    ui.image { picture = "pictures/ui/chevron", size = 90, color = "pay" },
    model("models/buildings/new_mine", 230),
  },
  ui.label { list = "说明", key = "lair_empty_text", w = 850, h = 70 },
  pay = { key = "lair_convert", price = { icon = "ore", control = "升级所需要的材料", text = "0" } },
  ad = { label = { control = "广告获得材料" } },
}
