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

local function behaviour(spec)
  return spec.behaviour or Button(pick(spec, "interactable greys squash"))
end

-- A streak of light that crosses its parent now and then.
function ui.shimmer(spec)
  return element(spec, { name = "Shimmer", w = -40, h = -30, y = lip, free = true }, {
    ClipArea {},
    Animator { controller = "animator/ui/shimmer", unscaled_time = true },
    basics.image { name = "Streak", picture = "pictures/ui/shimmer", w = 150, h = 0, alpha = 0 },
  })
end

function ui.button(spec)
  local kind = spec.kind or "plain"
  local w, h = spec.w or 400, spec.h or 150
  local icon_size = math.min(h * 0.56, 88)
  local indent = spec.icon and icon_size + 6 or 0
  local room = (w > 0 and w or 900) - 56 - indent
  local two_lines = spec.price and (spec.text or spec.key or spec.label)
  local look = { color = rims[kind] and "white" or "ink", outline = rims[kind] }
  local shimmer = spec.shimmer == true and {} or spec.shimmer

  return element(spec, { name = "Button", w = w, h = h }, {
    face(kind, math.min(1, h / 130)),
    behaviour(spec),
    shimmer and ui.shimmer(shimmer),
    spec.icon and basics.icon { icon = spec.icon, size = icon_size, at = "left", x = 26, y = lip },
    basics.column {
      name = "Face", x = indent / 2, y = lip, w = room, h = -30, gap = -6,
      caption(spec, with(look, {
        w = room, font_size = two_lines and 36 or math.min(54, h * 0.38), h = two_lines and 46 or h - 50,
      })),
      spec.price and basics.amount(with(with(look, {
        name = "Price", font_size = two_lines and 48 or 56, max_width = room - 80,
      }), spec.price)),
    },
  })
end

function ui.pay_button(spec) return ui.button(with({ kind = "pay" }, spec)) end
function ui.ad_button(spec) return ui.button(with({ kind = "ad", icon = "play" }, spec)) end

-- A square button that shows only an icon.
function ui.icon_button(spec)
  local size = spec.size or 132
  return element(spec, { name = "Button", size = size }, {
    face(spec.kind or "cream", math.min(1, size / 120)),
    behaviour(spec),
    basics.icon { icon = spec.icon, size = size * (spec.icon_share or 0.66), y = lip * math.min(1, size / 120) },
  })
end

function ui.close_button(spec)
  return ui.icon_button(with({
    name = spec.control or "Close", kind = "danger", icon = "close", icon_share = 0.54, size = 112,
    at = "top_right", x = 14, y = 26, free = true,
  }, spec))
end

-- Words alone, for the quiet choice beside a button.
function ui.text_button(spec)
  return element(spec, { name = "Button", w = 500, h = 100 }, {
    behaviour(spec),
    caption(spec, { style = spec.style or "note", font_size = 44, w = 0, h = 0 }),
  })
end

-- Catches clicks and draws nothing.
function ui.hit_area(spec)
  return element(spec, { name = "Button" }, { Button { squash = 0, greys = false } })
end

-- One look of a switch, on or off, filling its parent.
function ui.switch_look(spec)
  return basics.box(with({
    name = spec.on and "On" or "Off", radius = 48, color = spec.on and "#2F8229" or "#A88A60",
    basics.box { w = -10, h = -10, radius = 43, color = spec.on and "pay" or "#D5BC94" },
    element({ at = spec.on and "right" or "left", x = spec.on and 4 or -4, y = 2 }, { name = "Knob", size = 108 },
      { basics.sliced("button_cream", 0) }),
  }, spec))
end

function ui.toggle(spec)
  return element(spec, { name = "Toggle", w = 200, h = 88 }, {
    Toggle { on = spec.on, on_look = ref "On", off_look = ref "Off" },
    ui.switch_look { on = false, active = not spec.on },
    ui.switch_look { on = true, active = spec.on or false },
  })
end

-- A slider that shows a value. With `draggable` it has a knob and follows the finger.
function ui.bar(spec)
  local h = spec.h or 56
  local rim = math.max(4, h * 0.1)
  return element(spec, { name = "Bar", w = -130, h = h }, {
    basics.rounded(h / 2, spec.track or "#6B4E33"),
    Slider(with(pick(spec, "value min max whole_numbers draggable"), {
      fill = ref "Track/Fill", handle = spec.draggable and ref "Track/Knob" or nil,
    })),
    basics.node {
      name = "Track", w = -2 * rim, h = -2 * rim,
      ui.bar_fill(with({ name = "Fill", color = spec.color, thickness = h - 2 * rim }, spec.fill)),
      spec.draggable and element({}, { name = "Knob", size = h + 36 }, { basics.sliced("button_cream", 0) }),
    },
    caption(spec, { style = "light", font_size = h * 0.66, w = -30, h = 0, wrap = false }),
  })
end

-- The glossy part of a bar, for bars that are driven by their width or by their image's `fill`.
function ui.bar_fill(spec)
  local thickness = spec.thickness or spec.h or 44
  return element(spec, { name = "Fill" }, {
    basics.sliced("bar_fill", { 32, 31, 32, 31 }, {
      slice_scale = thickness / 62, color = basics.color(spec.color or "#6FDC50"), fill = spec.fill,
    }),
  })
end

-- A currency counter. `label` gives the options of its number.
function ui.pill(spec)
  return element(spec, { name = "Pill", w = 270, h = 76 }, {
    basics.rounded(38, "night", { alpha = 0.6 }),
    basics.icon { icon = spec.icon, size = 104, at = "left", x = -22, y = 2, control = spec.icon_control },
    caption(with({ text = "0" }, spec), { style = "light", outline = "night", x = 32, y = 2, w = -108, h = 0, wrap = false }),
  })
end

-- "Name   now > next". `now` and `next` are labels; without `next` there is no arrow.
function ui.stat(spec)
  return basics.well(with(with({ name = spec.control or "Stat", h = 116 }, spec), {
    spec.icon and basics.icon { icon = spec.icon, size = 80, at = "left", x = 24 },
    caption(spec, { at = "left", x = spec.icon and 120 or 36, w = -530, h = -20, align = "left", font_size = 42 }),
    basics.row {
      name = "Values", at = "right", x = -36, gap = 12,
      basics.label_of(spec.now, { style = "value", max_width = spec.next and 150 or 360 }),
      spec.next and basics.image { name = "Arrow", picture = "pictures/ui/chevron", size = 40, color = "pay" },
      basics.label_of(spec.next, { style = "good", max_width = 150 }),
    },
  }))
end

-- A pulsing red dot on its parent's corner, with a count or a mark.
function ui.badge(spec)
  local disc = { picture = "pictures/ui/disc" }
  return element(spec, { name = "Badge", size = 56, at = "top_right", pivot = "center", x = -12, y = -10, free = true }, {
    Image(disc),
    basics.motion "pulse",
    basics.image(with(disc, { w = -10, h = -10, color = "#F0483C", keeps_color = true })),
    caption(with({ text = "!" }, spec), { color = "white", font_size = (spec.size or 56) * 0.64, w = -12, h = 0 }),
  })
end

-- A well whose children scroll: a column, a grid with `columns`, or a row with `horizontal`.
function ui.scroll(spec)
  local across = spec.horizontal or false
  local layout = across and basics.row or spec.columns and basics.grid or basics.column
  local content = with(across and { at = "left", h = 0 } or { at = "top", w = 0 }, {
    name = "Content", gap = spec.gap or 14, padding = 14, columns = spec.columns, control = spec.content_control,
    basics.items(spec),
  })
  return basics.well(with(pick(spec, "name control list at pivot x y w free active"), {
    name = spec.name or spec.control or "Scroll", h = spec.h or 640,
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

function ui.input(spec)
  local line = { w = -60, h = -20, align = "left", wrap = false }
  return element(spec, { name = "Input", w = 500, h = 110 }, {
    basics.sliced("tile", 44),
    InputField { text = spec.text, label = ref "Text", placeholder = ref "Hint", caret = ref "Text/Caret" },
    basics.label_of(spec.hint or "", with(line, { name = "Hint", color = "lip" })),
    basics.label(with(line, {
      name = "Text", text = spec.text,
      basics.image { name = "Caret", w = 4, h = 52, pivot = "left", color = "ink", active = false },
    })),
  })
end

return ui
