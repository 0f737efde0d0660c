-- Labels, bubbles and bars that stand in the world.
local basics = import "kit/ui/basics"
local controls = import "kit/ui/controls"
local pick = basics.pick
local ui = {}

local units_per_metre = 110

-- A canvas in the world that faces the camera; any element of the kit can go on it. Its own object keeps a scale of
-- one, so that the game can pop it up and down.
function ui.world_canvas(args)
  return object(args.name or args.control or "Sign") {
    position = args.position, rotation = args.rotation, scale = args.scale, active = args.active,
    args.control and basics.mark(args.control),
    basics.node {
      name = "Canvas", w = args.w or 300, h = args.h or 120, scale = 1 / units_per_metre,
      Canvas {
        space = "world", faces_camera = args.faces_camera ~= false, on_top = args.on_top ~= false, sorting_order = args.order,
      },
      basics.items(args),
    },
  }
end

local function lettering(args, defaults)
  local all = with(defaults, args)
  return {
    Text3D(with(pick(all, "text font_size max_width align faces_camera on_top"), {
      color = basics.color(all.color), outline = all.outline and basics.outline(all.outline) or nil,
    })),
    all.key and LocalizationTextMesh { key = all.key },
    all.control and basics.mark(all.control),
  }
end

-- A `Text3D` by itself; `font_size` is in metres.
function ui.text3d(args)
  return object(args.name or args.control or "Text") {
    position = args.position, rotation = args.rotation, scale = args.scale, active = args.active,
    lettering(args, { font_size = 0.5, color = "white", outline = "ink", faces_camera = true, on_top = true }),
    basics.items(args),
  }
end

-- A speech bubble whose tail ends at its parent's middle.
function ui.bubble(args)
  local function tail(size, y, color)
    return basics.image { name = "Tail", picture = "pictures/ui/tail", at = "bottom", pivot = "top", w = size, h = size * 0.75, y = y, color = color }
  end
  return basics.element(args, { name = "Bubble", w = 250, h = 104, pivot = "bottom", y = 28 }, {
    basics.rounded(42, "#8A6238"),
    tail(54, 8, "#8A6238"),
    basics.box { name = "Lip", w = -10, h = -10, radius = 37, color = "lip" },
    basics.box { name = "Face", w = -10, h = -17, y = 3.5, radius = 37, color = "#FFFCF2" },
    tail(46, 14, "#FFFCF2"),
  })
end

-- A bubble with an icon and a price. The price is the `Text3D` at `ref "Price"`, or under the name that `label` gives.
function ui.price_bubble(args)
  local w = args.w or 250
  local label = with(pick(args, "text key"), args.label)
  return ui.world_canvas(with(pick(args, "control position rotation scale active on_top order"), {
    name = args.name or args.control or "PriceBubble",
    ui.bubble {
      w = w,
      basics.icon { icon = args.icon or "ore", size = 76, at = "left", x = 16, y = 4, control = args.icon_control },
      object(label.name or label.control or "Price") {
        position = { 36, 56, 0 },
        lettering(label, { font_size = 56, color = "ink", max_width = w - 116 }),
      },
      basics.items(args),
    },
  }))
end

-- A health or progress bar. Its `Slider` is at `ref "Bar"`; `bar` gives further options of `ui.bar`.
function ui.hp_bar(args)
  local bar = with({ w = args.w or 150, h = args.h or 26, value = 1, color = args.color, track = "#2A2230" }, args.bar)
  bar.label = args.label and with({ font_size = 38, h = 46, w = 240, y = bar.h / 2 + 16 }, args.label)
  return ui.world_canvas(with(pick(args, "control position rotation scale active on_top order"), {
    name = args.name or args.control or "HpBar",
    controls.bar(bar),
    basics.items(args),
  }))
end

return ui
