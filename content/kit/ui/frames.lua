-- The root of a panel, and its backdrop, card and ribbon.
local basics = import "kit/ui/basics"
local controls = import "kit/ui/controls"
local element = basics.element
local ui = {}

local banner_room = 170 -- Kept free for the banner ad below a low card.

-- The root of a template under UI/. It fills its layer, and holds the reference table and the opening and closing clips.
function ui.panel(spec)
  local root = element(spec, { name = "Panel" }, {
    Group {},
    spec.animated ~= false and Animator { controller = "animator/ui/panel", unscaled_time = true },
  })
  return basics.named(root, spec.tables)
end

-- Dims what lies behind and keeps touches from it. With a `control` it is also a button.
function ui.backdrop(spec)
  spec = spec or {}
  return element(spec, { name = "Backdrop" }, {
    Image { color = basics.color(spec.color or "night"), alpha = spec.alpha or 0.62, touchable = true },
    spec.control and Button { squash = 0, greys = false, tints = { "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF" } },
  })
end

-- Fills the screen below the notch.
function ui.safe_area(spec) return element(spec, { name = "SafeArea" }, { SafeArea {} }) end

function ui.ribbon(spec)
  return element(spec, { name = "Ribbon", w = 720, h = 160 }, {
    basics.sliced("ribbon", { 124, 0, 124, 0 }),
    basics.caption(spec, { font_size = 62, color = "white", outline = "#7D2524", w = -180, h = 96, y = 18 }),
  })
end

-- Its children stack from the top and the card grows to hold them; given an `h`, it leaves them where they are put.
function ui.card(spec)
  local title = type(spec.title) == "string" and { key = spec.title } or spec.title
  local close = type(spec.close) == "string" and { control = spec.close } or spec.close
  local stacks = not spec.h
  local foot = stacks and basics.space(22)
  return element(with(spec, { name = spec.name or "Card", foot }), { w = 960, h = 400 }, {
    basics.sliced("card", { 76, 104, 76, 80 }, { touchable = true }),
    stacks and ColumnLayout { spacing = spec.gap or 22, padding = { 0, 20 }, fit_height = true, align = { 0.5, 1 } },
    title and ui.ribbon { at = "top", y = 62, w = math.min(720, (spec.w or 960) - 220), free = true, label = title },
    close and controls.close_button(close),
    stacks and basics.space(title and 66 or 14),
  })
end

-- A building's card: it sits low and leaves the player in view.
function ui.low_card(spec)
  return ui.card(with({ at = "bottom", y = banner_room, w = 1000, gap = 18 }, spec))
end

return ui
