local ui, album, sheets = import "kit/panel", import "kit/album", import "kit/table"

-- The radar.

local POINTS, REACH = 6, 400
-- By the id of a find.
local find_icons = each({ "ore", "chest", "wreck", "temple", "crown" }, function(name) return "pictures/icons/" .. name end)

local function keys(path, property, ...)
  local list = { ... }
  return { path = path, property = property, keys = each(list, function(value, i) return { (i - 1) * 0.18, value, "out_quad" } end) }
end

local function state(alpha, scale, flash, chosen)
  return {
    tracks = {
      keys("", "Graphic.alpha", table.unpack(alpha)), keys("", "scale", table.unpack(scale)),
      keys("Bright", "Graphic.alpha", table.unpack(flash)), keys("Chosen", "active", chosen or false),
    },
  }
end

local blip = {
  parameters = { JeShu = false },
  initial = "Submarineclose",
  states = {
    Submarineclose = state({ 0 }, { 1 }, { 0 }),
    SubmarineMax = state({ 1 }, { 1.3 }, { 1 }),
    SubmarineMin = state({ 1, 1, 0.8, 0.5 }, { 1.3, 1.1, 1 }, { 1, 0.4, 0 }),
    SubmarineSize = state({ 1 }, { 0.8, 1.2, 1 }, { 0, 0.6, 0 }),
    SubmarineMinMax = state({ 1 }, { 1, 1.3, 1.15 }, { 0 }, true),
    SubmarineMin1 = state({ 0.6 }, { 1, 0.9 }, { 0 }),
  },
  transitions = { { from = { "SubmarineMax", "SubmarineMin" }, to = "SubmarineSize", when = { { "JeShu", true } } } },
}

local function point(number)
  return ui.icon {
    name = tostring(number - 1), list = "Points", icon = find_icons[1], size = 112, alpha = 0,
    Button { greys = false }, Animator { controller = blip }, FlatCollider { radius = 24 },
    ui.icon { name = "Bright", icon = find_icons[1], size = 112, additive = true, alpha = 0 },
    ui.image { name = "Chosen", picture = "pictures/radar/chosen", size = 160, active = false },
  }
end

local function refs(suffix) return each(POINTS, function(number) return ref((number - 1) .. suffix) end) end

local radar = ui.image {
  name = "Radar", picture = "pictures/radar/screen", size = 2 * REACH,
  Line {
    ["光点"] = refs "", ["图片输出亮度"] = refs "/Bright", ["图片素材"] = find_icons, ["图片亮度素材"] = find_icons,
    centerPos = ref "Centre", ["雷达指针"] = ref "Pointer", ["遮挡物"] = ref "Cover", angularSpeed = 4,
  },
  ui.node {
    name = "Centre", size = 10,
    ui.image {
      name = "Pointer", picture = "pictures/radar/beam", size = 2 * REACH,
      FlatCollider { center = { 0, REACH / 2 }, size = { 8, REACH }, report_to = ref "Radar" },
    },
  },
  ui.icon { icon = "submarine", size = 100 },
  -- A sweep begins here, just after the pointer sets off and before the first place of a point.
  ui.node { name = "10", size = 10, x = 30, y = 340, FlatCollider { radius = 16 } },
  each(POINTS, point),
  ui.image { name = "Cover", alpha = 0, touchable = true },
  ui.node { control = "新手知道", size = 10, active = false, ui.icon { icon = "hand", size = 150, y = 30, ui.motion "bob" } },
}

-- Something to read during the scan, until the buttons cover it.
local legend = ui.well {
  name = "Legend", w = 850, h = 250,
  ui.row {
    gap = 4,
    each(sheets.rows "submarine", function(find)
      return ui.node {
        w = 160, h = 210,
        ui.icon { icon = find_icons[find.id], at = "top", y = -6 },
        ui.label { key = find.lem, font_size = 28, at = "bottom", w = -6, h = 100 },
      }
    end),
  },
}

local choices = ui.column {
  name = "Choices", list = "雷达按钮", active = false, Image { color = ui.color "card" },
  ui.row {
    ui.ad_button { control = "重新扫描", key = "dive_rescan", w = 415, h = 136 },
    ui.ad_button { control = "全部探索", key = "dive_all", w = 415, h = 136, shimmer = true },
  },
  ui.pay_button { control = "开始探索", key = "dive_go", w = 850 },
}

-- The rewards.

local pictures = {}
for _, page in ipairs(album) do pictures = with(pictures, page.pictures) end
pictures = with(pictures, { "pictures/icons/ore", "pictures/icons/gold", "pictures/icons/gem" })

local function tag(name, color, ...)
  return ui.box { name = name, color = color, radius = 26, w = -24, h = 52, at = "bottom", y = 14, active = false, ... }
end

local figure = { name = "Text", text = "0", color = "white", font_size = 38, w = -16, h = 0, wrap = false }

local entry = ui.tile {
  control = "自己", w = 196, h = 220, active = false,
  ui.image { name = "Ima", size = 128, y = 28 },
  tag("Image", "#3B4A6B", ui.label(figure)),
  tag("Chong", "red", ui.label(with(figure, { key = "album_new" }))),
  tag("Dui", "#5D2180", ui.icon { icon = "gem", size = 50, x = -30 }, ui.label(with(figure, { x = 30, w = 70 }))),
}

local function page(name, ...) return ui.column { name = name, list = "不同界面", w = 0, gap = 22, active = name == "Idle", ... } end

local function air(x, y, size) return ui.image { name = "Air", picture = "pictures/ui/disc", alpha = 0.55, x = x, y = y, size = size } end

local function portrait()
  return ui.box {
    name = "Portrait", color = "sea", w = 850, h = 420,
    ui.glow { size = 420, color = "#8FE6E8" },
    air(-250, -40, 44), air(-305, 20, 32), air(-285, 90, 22), air(-345, 130, 26), air(290, 110, 30), air(325, 155, 18),
    ui.model { mesh = "models/vehicles/submarine", size = 340, zoom = 110, yaw = 110, x = 20, y = -62 },
  }
end

return ui.panel {
  tables = { nameObjectArray = { ["获得奖励图片"] = pictures } },
  ui.backdrop(),
  ui.card {
    title = "submarine", close = "关闭界面",
    page("Idle", portrait(), ui.pay_button { control = "开始", key = "dive_scan" }),
    page("Scan",
      ui.label { control = "探索提示", text = "Searching…" },
      radar,
      ui.node {
        name = "Buttons", h = 310,
        legend, choices,
        ui.pay_button { control = "确定", list = "雷达按钮", key = "ok", active = false },
      }),
    page("Away",
      portrait(),
      ui.ad_button { control = "立即完成探索按键", key = "dive_recall", w = 520 },
      ui.pay_button { control = "领取探索奖励", key = "git_it", active = false }),
    page("Rewards",
      ui.node { name = "Picture", h = 260, ui.rays { size = 380 }, ui.icon { icon = "chest", size = 210 } },
      ui.box {
        name = "Summary", color = "#3B4A6B", w = 850, h = 110,
        ui.label { control = "本次探索奖励", color = "white", w = -40, h = -16 },
        ui.label { control = "本次探索奖励说明", active = false },
      },
      entry,
      ui.grid { control = "父物体", columns = 4, gap = 18 },
      ui.pay_button { control = "领取奖励", key = "git_it", w = 520 }),
  },
}
