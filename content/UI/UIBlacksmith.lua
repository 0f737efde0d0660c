local ui, traders = import "kit/panel", import "kit/traders"

local function figure(name, icon, y)
  return ui.node {
    name = name, at = "right", x = -30, y = y, w = 590, h = 70,
    ui.icon { icon = icon, size = 62, at = "left" },
    ui.label { name = "Now", text = "Ore x1", at = "left", x = 76, w = 310, align = "left", wrap = false },
    ui.image { name = "Arrow", picture = "pictures/ui/chevron", size = 40, color = "pay", at = "right", x = -156 },
    ui.label { name = "Next", style = "good", font_size = 46, text = "x2", at = "right", w = 146, align = "left" },
  }
end

return ui.panel {
  tables = { nameGameObjectArray = { ["武器数据"] = { ref "OreRate/Now", ref "Attack/Now", ref "OreRate/Next", ref "Attack/Next" } } },
  ui.low_card {
    title = "smithy", close = "关闭", gap = 10, y = 124,
    ui.well {
      h = 176,
      ui.icon { icon = "pickaxe", size = 108, at = "top_left", x = 66, y = -12 },
      ui.label { control = "武器等级", ui.mark "武器等级2", text = "Level 1", font_size = 40, at = "bottom_left", x = 16, y = 8, w = 210, wrap = false },
      figure("OreRate", "ore", 36), figure("Attack", "sword", -36),
    },
    ui.row {
      name = "Buttons", gap = 30,
      ui.pay_button { control = "武器升级", w = 420, h = 140, key = "upgrade", price = { icon = "gold", control = "武器升级所需金币", text = "0" } },
      ui.ad_button { control = "免费升级按钮", w = 420, h = 140, key = "free", shimmer = true },
    },
    traders.gold_row {
      icon = "shield", key = "armour", note = { control = "盔甲等级", text = "Level 1" }, button = "盔甲升级", price = "盔甲升级所需金币",
    },
  },
}
