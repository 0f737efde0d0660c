local ui, upgrade_panel = import "kit/panel", import "kit/upgrade_panel"

-- The house is paid for in ore, but in one cohort in gold: the panel shows the icons of one half of this list.
local icons = {}
local function currency(name, options)
  icons[#icons + 1] = name
  return ui.node(with({
    name = name, size = 62,
    ui.icon { name = "Ore", icon = "ore", size = 62, keeps_color = true },
    ui.icon { name = "Gold", icon = "gold", size = 62, keeps_color = true, active = false },
  }, options))
end

local function price(control, icon)
  return { control = control, text = "0", max_width = 190, icon }
end

local pay_price = price("升级所需要的材料", currency "PayIcon")
local ad_price = price("广告获得材料", currency "AdIcon")

local function refs(child) return each(icons, function(name) return ref(name .. "/" .. child) end) end

return upgrade_panel {
  title = "house",
  tables = { nameGameObjectArray = { ["渠道表"] = with(refs "Ore", refs "Gold") } },
  ui.well {
    h = 230,
    ui.icon { icon = "house", size = 170, at = "left", x = 30 },
    ui.label { control = "当前等级", style = "heading", text = "Level 1", at = "top_left", x = 230, y = -14, w = 620, align = "left" },
    ui.label { control = "主屋升级说明", key = "house_text", font_size = 36, at = "left", x = 230, y = -8, w = 620, h = 88, align = "left" },
    ui.label { control = "功能说明", style = "good", key = "unlock1", font_size = 36, at = "bottom_left", x = 230, y = 12, w = 620, align = "left" },
  },
  ui.row {
    name = "AdReward", gap = 8, w = -140, h = 56, align = "right",
    ui.icon { icon = "play", size = 48 },
    ui.label { control = "广告的名字", style = "note", text = "Level 1", max_width = 240, wrap = false },
    ui.label { control = "广告获得的钱", style = "good", font_size = 40, text = "+", max_width = 180 },
    ui.icon { control = "广告的名字2", icon = "ore", size = 52, active = false },
  },
  pay = { control = "升级调用", price = pay_price },
  ad = { control = "播放广告调用", label = { control = "获得说明" }, price = ad_price },
}
