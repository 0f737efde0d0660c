-- The props on the HUD: icons at both sides, and the three views of a pickup's pop-up.
local ui = import "kit/panel"

local GOLD, PICKAXE, DOUBLE, REFRESH, GEMS, DRILL = 1, 2, 3, 4, 5, 6

local function corner(icon, size)
  return ui.icon { icon = icon, size = size * 0.5, x = size * 0.3, y = -size * 0.26 }
end

local function picture(kind, size, options)
  local function main(icon) return ui.icon { icon = icon, size = size } end
  local parts = {
    [GOLD] = { main "chest", corner("gold", size) },
    [PICKAXE] = { main "pickaxe", corner("bolt", size) },
    [DOUBLE] = {
      main "ore",
      ui.label { text = "x2", style = "light", color = "gold", font_size = size * 0.44, w = size * 0.7, x = size * 0.26, y = -size * 0.28 },
    },
    [REFRESH] = { main "ore", corner("clock", size) },
    [GEMS] = { main "chest", corner("gem", size) },
    [DRILL] = { main "drill" },
  }
  return ui.node(with({ name = "Picture", size = size, parts[kind] }, options))
end

-- The side icons.

-- From the middle of the screen: below the HUD's buttons, and above the close button of a low card.
local rows = { 490, 300, 110 }

local function plate(name, color, options)
  return ui.box(with({ name = name, color = color, radius = 24, w = 138, h = 48, at = "bottom", y = -26 }, options))
end

local function ad_plate(options)
  return plate("Ad", "ad", with({ w = 92, ui.icon { icon = "play", size = 42 } }, options))
end

local function face(kind, parts)
  return ui.node {
    name = "Face", size = 144, active = false,
    ui.image { name = "Rays", picture = "pictures/ui/rays", size = 250, color = "gold", active = false },
    ui.node { name = "Back", ui.sliced("button_cream", { 48, 60, 48, 48 }) },
    picture(kind, 98, { y = 12 }),
    parts,
  }
end

local function countdown()
  return plate("Time", "night", {
    active = false, ui.label { list = "图标倒计时", color = "white", font_size = 34, w = -12, h = 0, wrap = false },
  })
end

local function icon_motion() return Animator { controller = "animator/prop_icon", unscaled_time = true } end

local function right_icon(name, kind, y)
  return ui.node {
    name = name, size = 144, at = "right", x = -28, y = y, active = false,
    ui.mark(nil, "右侧图标变换"), ui.mark(nil, "图标显示关闭"),
    icon_motion(),
    face(kind, { Button {}, ui.mark(nil, "动画"), ad_plate { active = false }, countdown() }),
  }
end

local gem_icon = ui.node {
  name = "Gems", list = "动画", size = 144, at = "right", x = -28, y = rows[3], active = false,
  ui.node {
    name = "Ad", Button {}, ui.sliced("button_cream", { 48, 60, 48, 48 }),
    ui.icon { icon = "gem", size = 92, y = 18 },
    ui.label { control = "钱砖石数量", text = "+5", style = "light", font_size = 42, w = 110, x = 18, y = -10, wrap = false },
    ad_plate { name = "Plate" },
  },
}

local function left_icon(name, kind, y, timed)
  return ui.node {
    name = name, list = "左侧图标", size = 144, at = "left", x = 28, y = y, active = false,
    icon_motion(), face(kind, timed and countdown()),
  }
end

-- The pop-up.

local function bonus(number, icon)
  local list = "多语言" .. number
  return ui.tile {
    w = 272, h = 180,
    ui.icon { icon = icon, size = 64, at = "top", x = -80, y = -22 },
    ui.label { list = list, text = "Bonus", style = "note", font_size = 32, at = "bottom", y = 18, w = -30, h = 72 },
    ui.label { list = list, text = "100%", style = "good", font_size = 46, at = "top", x = 34, y = -24, w = 156 },
  }
end

local function prize(kind, extra)
  return ui.column {
    name = "Prize", list = "大弹窗里的图标", gap = 0, active = kind == PICKAXE,
    ui.node { w = 850, h = 360, ui.rays { size = 460 }, picture(kind, 250) },
    extra,
  }
end

local function appear() return Animator { controller = "animator/ui/panel", unscaled_time = true } end

local first_drop_view = ui.node {
  name = "FirstDrop", list = "大弹窗", active = false, Group {}, appear(),
  ui.card {
    title = { control = "特殊标题", text = "Prop" },
    prize(PICKAXE, ui.row { gap = 16, bonus(1, "bolt"), bonus(2, "arrow_up"), bonus(3, "sword") }),
    prize(DOUBLE),
    prize(REFRESH),
    ui.box { color = "#6B4E33", w = 850, h = 160, ui.label { control = "道具说明", color = "white", font_size = 42, w = -50, h = -20 } },
    ui.amount { icon = "clock", control = "大弹窗弹窗界面", text = "+1", style = "good" },
    ui.pay_button { control = "获得", key = "prop_take", shimmer = true, w = 520, h = 160 },
  },
}

-- The whole card is the button, and it leaves the player free to walk on.
local offer_view = ui.node {
  name = "Offer", list = "大弹窗", active = false, at = "bottom", y = 230, w = 900, h = 290, Button {}, Group {}, appear(),
  ui.node {
    name = "Card", ui.sliced("card", { 76, 104, 76, 80 }),
    ui.glow { at = "left", x = -10, y = 16, size = 300 },
    each(DRILL, function(kind)
      return picture(kind, 170, { list = "小弹窗里的图标", at = "left", x = 52, y = 20, active = kind == GOLD })
    end),
    ui.label { control = "标题", text = "Prop", at = "top_left", x = 256, y = -38, w = 310, h = 64, align = "left", wrap = false },
    ui.label { control = "金钱", text = "0", style = "good", font_size = 66, at = "top_left", x = 256, y = -98, w = 310, align = "left" },
    ui.box {
      name = "Life", color = "#6B4E33", radius = 14, at = "bottom_left", x = 256, y = 62, w = 590, h = 28,
      ui.bar_fill { control = "倒计时条", color = "gold", w = -8, h = 20, fill = 0.3 },
    },
    ui.ad_button { key = "free", shimmer = true, behaviour = {}, at = "top_right", x = -48, y = -42, w = 276, h = 136 },
  },
}

-- The same spot in both currencies; the panel shows one.
local function both(name, size, options)
  return each({ "gold", "gem" }, function(icon)
    return ui.icon(with({ name = name .. "_" .. icon, icon = icon, size = size, active = icon == "gold" }, options))
  end)
end

local function pictures_of(icon)
  return each({ "Chest", "Plain", "Plenty" }, function(name) return ref(name .. "_" .. icon) end)
end

local function choice(name, size, button)
  return ui.column {
    gap = 18,
    ui.well {
      w = 410, h = 340,
      name == "Plenty" and ui.rays { size = 340, y = 36 },
      both(name, size, { y = 40 }),
      ui.label { list = "广告显示钱", text = "+0", style = name == "Plenty" and "good" or "value", font_size = 68, at = "bottom", y = 16, w = -40 },
    },
    button,
  }
end

local interstitial_view = ui.node {
  name = "Choice", list = "大弹窗", active = false, Group {}, appear(),
  ui.card {
    title = "prop_treasure", close = { name = "Close", list = "广告点击" },
    ui.node { w = 850, h = 220, ui.glow { size = 380 }, ui.icon { icon = "chest", size = 210 }, both("Chest", 100, { x = 80, y = -52 }) },
    ui.row {
      gap = 30,
      choice("Plain", 120, ui.button { list = "广告点击", key = "prop_take", w = 410, h = 160 }),
      choice("Plenty", 180, ui.ad_button { list = "广告点击", key = "prop_more", shimmer = true, w = 410, h = 160 }),
    },
  },
}

return ui.panel {
  name = "UIProp", animated = false,
  tables = { nameGameObjectArray = { ["广告图片素材"] = with(pictures_of "gold", pictures_of "gem") } },
  right_icon("Pickaxe", PICKAXE, rows[1]),
  right_icon("Double", DOUBLE, rows[2]),
  gem_icon,
  left_icon("Refresh", REFRESH, rows[2], true),
  left_icon("Drill", DRILL, rows[3], false),
  ui.node {
    control = "弹窗界面", active = false,
    with(ui.backdrop { name = "Backdrop" }, { ui.mark "遮罩背景" }),
    first_drop_view, offer_view, interstitial_view,
  },
}
