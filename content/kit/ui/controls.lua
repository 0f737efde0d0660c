-- Buttons, switches, bars, lists and the small displays of the panel kit.
local basics = import "kit/ui/basics"
local element, pick, caption = basics.element, basics.pick, basics.caption
local ui = {}

-- The dark rim of each kind of button, which is also the outline of its text.
local rims = { pay = "#256524", ad = "#194B8A", plain = "#8F4C12", danger = "#7D2524", gem = "#5D2180", cream = false }
local lip = 7 -- How far the middle of a button's face lies above the middle of the button.

local function face(kind, scale)
  if rims[kind] == nil then error('unknown kind of button "' .. kind .. '"') end
  return basics.sliced("button_" .. kind, { 48, 60, 48, 48 }, { slice_scale = scale })
end

local function behaviour(args)
  return args.behaviour or Button(pick(args, "interactable greys squash"))
end

-- A streak of light that crosses its parent now and then.
function ui.shimmer(args)
  return element(args, { name = "Shimmer", w = -40, h = -30, y = lip, free = true }, {
    ClipArea {},
    Animator { controller = "animator/ui/shimmer", unscaled_time = true },
    basics.image { name = "Streak", picture = "pictures/ui/shimmer", w = 150, h = 0, alpha = 0 },
  })
end

function ui.button(args)
  local kind = args.kind or "plain"
  local w, h = args.w or 400, args.h or 150
  local icon_size = math.min(h * 0.56, 88)
  local indent = args.icon and icon_size + 6 or 0
  local room = (w > 0 and w or 900) - 56 - indent
  local two_lines = args.price and (args.text or args.key or args.label)
  local look = { color = rims[kind] and "white" or "ink", outline = rims[kind] }
  local shimmer = args.shimmer == true and {} or args.shimmer

  return element(args, { name = "Button", w = w, h = h }, {
    face(kind, math.min(1, h / 130)),
    behaviour(args),
    shimmer and ui.shimmer(shimmer),
    args.icon and basics.icon { icon = args.icon, size = icon_size, at = "left", x = 26, y = lip },
    basics.column {
      name = "Face", x = indent / 2, y = lip, w = room, h = -30, gap = -2,
      caption(args, with(look, {
        w = room, font_size = two_lines and h * 0.25 or math.min(54, h * 0.38), h = two_lines and h * 0.32 or h - 50,
      })),
      args.price and basics.amount(with(with(look, {
        name = "Price", font_size = two_lines and h * 0.33 or math.min(58, h * 0.46), max_width = room - 80,
      }), args.price)),
    },
  })
end

function ui.pay_button(args) return ui.button(with({ kind = "pay" }, args)) end
function ui.ad_button(args) return ui.button(with({ kind = "ad", icon = "play" }, args)) end

-- A square button that shows only an icon.
function ui.icon_button(args)
  local size = args.size or 132
  return element(args, { name = "Button", size = size }, {
    face(args.kind or "cream", math.min(1, size / 120)),
    behaviour(args),
    basics.icon { icon = args.icon, size = size * (args.icon_share or 0.66), y = lip * math.min(1, size / 120) },
  })
end

function ui.close_button(args)
  return ui.icon_button(with({
    name = args.control or "Close", kind = "danger", icon = "close", icon_share = 0.64, size = 112,
    at = "top_right", x = 14, y = 26, free = true,
  }, args))
end

-- Words alone, for the quiet choice beside a button.
function ui.text_button(args)
  return element(args, { name = "Button", w = 500, h = 100 }, {
    behaviour(args),
    caption(args, { style = args.style or "note", font_size = 44, w = 0, h = 0 }),
  })
end

-- Catches clicks and draws nothing.
function ui.hit_area(args)
  return element(args, { name = "Button" }, { Button { squash = 0, greys = false } })
end

-- One look of a switch, on or off, filling its parent.
function ui.switch_look(args)
  return basics.box(with({
    name = args.on and "On" or "Off", radius = 48, color = args.on and "#2F8229" or "#A88A60",
    basics.box { w = -10, h = -10, radius = 43, color = args.on and "pay" or "#D5BC94" },
    element({ at = args.on and "right" or "left", x = args.on and 4 or -4, y = 2 }, { name = "Knob", size = 108 },
      { Image { picture = "pictures/ui/knob" } }),
  }, args))
end

function ui.toggle(args)
  return element(args, { name = "Toggle", w = 200, h = 88 }, {
    Toggle { on = args.on, on_look = ref "On", off_look = ref "Off" },
    ui.switch_look { on = false, active = not args.on },
    ui.switch_look { on = true, active = args.on or false },
  })
end

-- A slider that shows a value. With `draggable` it has a knob and follows the finger.
function ui.bar(args)
  local h = args.h or 56
  local rim = math.max(4, h * 0.1)
  return element(args, { name = "Bar", w = -130, h = h }, {
    basics.rounded(h / 2, args.track or "#6B4E33"),
    Slider(with(pick(args, "value min max whole_numbers draggable"), {
      fill = ref "Track/Fill", handle = args.draggable and ref "Track/Knob" or nil,
    })),
    basics.node {
      name = "Track", w = -2 * rim, h = -2 * rim,
      ui.bar_fill(with({ name = "Fill", color = args.color, thickness = h - 2 * rim }, args.filling)),
      args.draggable and element({}, { name = "Knob", size = h + 36 }, { Image { picture = "pictures/ui/knob" } }),
    },
    caption(args, { style = "light", font_size = h * 0.66, w = -30, h = 0, wrap = false }),
  })
end

-- The glossy part of a bar, for bars that are driven by their width or by their image's `fill`.
function ui.bar_fill(args)
  local thickness = args.thickness or args.h or 44
  return element(args, { name = "Fill" }, {
    basics.sliced("bar_fill", { 32, 31, 32, 31 }, {
      slice_scale = thickness / 62, color = basics.color(args.color or "#6FDC50"), fill = args.fill,
    }),
  })
end

-- A currency counter. `label` gives the options of its number.
function ui.pill(args)
  return element(args, { name = "Pill", w = 270, h = 76 }, {
    basics.rounded(38, "night", { alpha = 0.6 }),
    basics.icon { icon = args.icon, size = 104, at = "left", x = -22, y = 2, control = args.icon_control },
    caption(with({ text = "0" }, args), { style = "light", outline = "night", x = 32, y = 2, w = -108, h = 0, wrap = false }),
  })
end

-- "Name   now > next". `now` and `next` are labels; without `next` there is no arrow.
function ui.stat(args)
  return basics.well(with(with({ name = args.control or "Stat", h = 116 }, args), {
    args.icon and basics.icon { icon = args.icon, size = 80, at = "left", x = 24 },
    caption(args, { at = "left", x = args.icon and 120 or 36, w = -500, h = -20, align = "left", font_size = 42 }),
    basics.row {
      name = "Values", at = "right", x = -36, gap = 12,
      basics.label_of(args.now, { style = "value", max_width = args.next and 140 or 340 }),
      args.next and basics.image { name = "Arrow", picture = "pictures/ui/chevron", size = 40, color = "pay" },
      basics.label_of(args.next, { style = "good", max_width = 140 }),
    },
  }))
end

-- A pulsing red dot on its parent's corner, with a count or a mark.
function ui.badge(args)
  local disc = { picture = "pictures/ui/disc" }
  return element(args, { name = "Badge", size = 56, at = "top_right", pivot = "center", x = -12, y = -10, free = true }, {
    Image(disc),
    basics.motion "pulse",
    basics.image(with(disc, { w = -10, h = -10, color = "#F0483C", keeps_color = true })),
    caption(with({ text = "!" }, args), { color = "white", font_size = (args.size or 56) * 0.64, w = -12, h = 0 }),
  })
end

-- A well whose children scroll: a column, a grid with `columns`, or a row with `horizontal`.
function ui.scroll(args)
  local across = args.horizontal or false
  local layout = across and basics.row or args.columns and basics.grid or basics.column
  local content = with(across and { at = "left", h = 0 } or { at = "top", w = 0 }, {
    name = "Content", gap = args.gap or 14, padding = 14, columns = args.columns, control = args.content_control,
    basics.items(args),
  })
  return basics.well(with(pick(args, "name control list at pivot x y w free active"), {
    name = args.name or args.control or "Scroll", h = args.h or 640,
    ScrollView {
      content = ref "Viewport/Content", horizontal = across, vertical = not across, bar = not across and ref "Bar" or nil,
    },
    basics.node { name = "Viewport", w = -8, h = -14, y = -1, ClipArea {}, layout(content) },
    not across and basics.node {
      name = "Bar", at = "right", x = -7, w = 10, h = -70,
      ScrollBar { handle = ref "Handle", min_touch_size = 48 },
      basics.box { name = "Handle", radius = 5, color = "#B8976A" },
    },
  }))
end

function ui.input(args)
  local line = { w = -60, h = -20, align = "left", wrap = false }
  return element(args, { name = "Input", w = 500, h = 110 }, {
    basics.sliced("tile", 44),
    InputField { text = args.text, label = ref "Text", placeholder = ref "Hint", caret = ref "Text/Caret" },
    basics.label_of(args.hint or "", with(line, { name = "Hint", color = "lip" })),
    basics.label(with(line, {
      name = "Text", text = args.text,
      basics.image { name = "Caret", w = 4, h = 52, pivot = "left", color = "ink", active = false },
    })),
  })
end

return ui
