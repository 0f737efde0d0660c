local site, ui, rig = import "kit/site", import "kit/panel", import "kit/rig"

local KEEPER = { -2.05, 0, -0.75 }

-- The game moves the bubbles and the board in the units of this sign, whose origin lies above them.
local function bubble(options, size, content)
  return object(options.name or options.control) {
    position = { 1, -60, 8 }, scale = options.scale, options.control and ui.mark(options.control),
    ui.bubble { name = "Shape", w = size[1], h = size[2], y = 0, content },
  }
end

local function number(name, text) return ui.label { name = name, text = text, style = "value", font_size = 48, max_width = 70 } end

local sign = ui.world_canvas {
  name = "Sign", position = { KEEPER[1], 2.75, KEEPER[3] + 0.3 },
  bubble({ name = "PriceBubble" }, { 270, 104 }, {
    object "Board" {
      position = { 0, 15.3, 0 },
      ui.row {
        control = "显示", y = 40, gap = 4,
        ui.icon { icon = "ore", size = 58 }, number("BatchOre", "5"),
        ui.image { picture = "pictures/ui/chevron", w = 30, h = 36, color = "soft" },
        ui.icon { icon = "gold", size = 58 }, number("BatchGold", "1"),
      },
    },
    ui.label { name = "Status", style = "good", font_size = 30, at = "bottom", y = 12, w = 230, active = false },
  }),
  bubble({ control = "生气啦", scale = 0 }, { 200, 190 }, ui.icon { icon = "angry", size = 144, y = 5 }),
  bubble({ control = "点点", scale = 0 }, { 150, 104 }, ui.label { name = "Dots", text = "...", font_size = 70, w = -30, y = 20, wrap = false }),
  ui.image {
    control = "显示时间背景", picture = "pictures/icons/check", size = 56, x = 70, y = -110, active = false,
    ui.image { control = "显示时间", picture = "pictures/ui/ring", color = "gold", fill = 0, fill_mode = "radial" },
  },
}

return site.building {
  BuildingShop {
    Body_IdleObj = ref "Keeper", one = ref "CoinsFrom", two = ref "CoinsBy", XianShi = ref "PriceBubble", mText = ref "Board",
    ["感叹号"] = ref "Exclamation",
  },
  row = "shop", model_field = "Shop", ring = { 0, 0, -1.75 },
  tables = { nameGameObjectArray = { ["兑换比例"] = { ref "Status", ref "BatchOre", ref "Dots", ref "BatchGold" } } },
  model = {
    site.part("Stall", "models/buildings/shop", { position = { 0, 0, 0.3 } }),
    site.walls({ 3.1, 2.5, 2.2 }, 0.3),
    site.exclamation { 0, 4.5, 0.5 },
    object "Keeper" { position = KEEPER, rotation = { 0, 160, 0 }, scale = 0, rig.figure { model = "models/people/shopkeeper" } },
    sign,
  },
  object "CoinsFrom" { position = { 0.6, 1, -0.8 } },
  object "CoinsBy" { position = { 0.6, 3.2, -1.6 } },
}
