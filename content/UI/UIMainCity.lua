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

-- An ad lowers the price of the next level; at the highest level it brings a gift.
local lettering = { color = "white", outline = "#194B8A", w = 280 }
local ad_face = ui.column {
  name = "Offer", x = 45, y = 7, w = 280, h = -30, gap = -2,
  ui.label(with(lettering, { control = "获得说明", text = "Claim", font_size = 54, active = false })),
  ui.column {
    control = "AdDiscount", gap = -2,
    ui.label(with(lettering, { key = "discount", font_size = 37.5, h = 48 })),
    ui.amount(with(with(lettering, ad_price), { font_size = 49.5 })),
  },
}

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
    control = "AdReward", active = false, gap = 8, w = -140, h = 56, align = "right",
    ui.icon { icon = "play", size = 48 },
    ui.label { control = "广告的名字", style = "note", text = "Level 1", max_width = 240, wrap = false },
    ui.label { control = "广告获得的钱", style = "good", font_size = 40, text = "+", max_width = 180 },
    ui.icon { control = "广告的名字2", icon = "ore", size = 52, active = false },
  },
  pay = { control = "升级调用", price = pay_price },
  ad = { control = "播放广告调用", key = false, ad_face },
}
