-- The root of a panel, and its backdrop, card and ribbon.
local basics = import "kit/ui/basics"
local controls = import "kit/ui/controls"
local element = basics.element
local ui = {}

local banner_room = 170 -- Kept free for the banner ad below a low card.

-- The root of a template under UI/. It fills its layer, and holds the reference table and the opening and closing clips.
function ui.panel(args)
  local root = element(args, { name = "Panel" }, {
    Group {},
    args.animated ~= false and Animator { controller = "animator/ui/panel", unscaled_time = true },
  })
  return basics.named(root, args.tables)
end

-- Dims what lies behind and keeps touches from it. With a `control` it is also a button.
function ui.backdrop(args)
  args = args or {}
  return element(args, { name = "Backdrop" }, {
    Image { color = basics.color(args.color or "night"), alpha = args.alpha or 0.62, touchable = true },
    args.control and Button { squash = 0, greys = false, tints = { "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF" } },
  })
end

-- Fills the screen below the notch.
function ui.safe_area(args) return element(args, { name = "SafeArea" }, { SafeArea {} }) end

function ui.ribbon(args)
  return element(args, { name = "Ribbon", w = 720, h = 160 }, {
    basics.sliced("ribbon", { 124, 0, 124, 0 }),
    basics.caption(args, { font_size = 62, color = "white", outline = "#7D2524", w = -180, h = 96, y = 18 }),
  })
end

-- Its children stack from the top and the card grows to hold them; given an `h`, it leaves them where they are put.
function ui.card(args)
  local title = type(args.title) == "string" and { key = args.title } or args.title
  local close = type(args.close) == "string" and { control = args.close } or args.close
  local stacks = not args.h
  local in_front = {
    name = args.name or "Card",
    stacks and basics.space(22),
    title and ui.ribbon { at = "top", y = 62, w = math.min(720, (args.w or 960) - 220), free = true, label = title },
    close and controls.close_button(close),
  }
  return element(with(args, in_front), { w = 960, h = 400 }, {
    basics.sliced("card", { 76, 104, 76, 80 }, { touchable = true }),
    stacks and ColumnLayout { spacing = args.gap or 22, padding = { 0, 20 }, fit_height = true, align = { 0.5, 1 } },
    stacks and basics.space(title and 74 or 14),
  })
end

-- A building's card: it sits low and leaves the player in view.
function ui.low_card(args)
  return ui.card(with({ at = "bottom", y = banner_room, w = 980, gap = 18 }, args))
end

return ui
