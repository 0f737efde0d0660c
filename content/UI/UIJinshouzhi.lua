-- The cheat panel. The code binds the rows by their order; one that it cannot serve stays blank and grey.
local ui = import "kit/panel"

local function row(name, icon)
  return ui.named(ui.well {
    name = name, w = 0, h = 150,
    ui.icon { icon = icon, size = 80, at = "left", x = 18 },
    ui.label { control = "名称", at = "left", x = 110, w = 180, font_size = 42, align = "left", wrap = false },
    ui.input { control = "输入", at = "left", x = 296, w = 410, h = 120 },
    ui.label { control = "值", style = "note", active = false },
    ui.button {
      control = "切换按钮", at = "right", x = -14, w = 190, h = 120, interactable = false,
      ui.label { name = "Text", text = "切换", style = "light", outline = "#8F4C12", font_size = 46, w = -40, y = 7 },
    },
  })
end

return ui.panel {
  name = "UIJinshouzhi", animated = false,
  ui.backdrop(),
  ui.card {
    title = "cheats", close = "退出", w = 1020,
    ui.column {
      control = "父节点", w = 924, gap = 14,
      row("Cohort", "book"), row("Language", "map"), row("Gems", "gem"), row("Gold", "gold"), row("Ore", "ore"),
      row("Ads", "play"), row("Props", "gift"),
    },
  },
}
