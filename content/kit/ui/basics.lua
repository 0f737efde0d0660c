-- Placement, pictures, labels and layouts: what every other part of the panel kit is made of.
local ui = {}

local colors = {
  ink = "#4A3424", soft = "#94744F", card = "#FFF4DC", lip = "#D9B98A", white = "#FFFFFF",
  pay = "#58C043", good = "#3A9A2B", ad = "#3D9BF0", gold = "#FFC933", gem = "#C55CF0", red = "#E2574C",
  night = "#16283C", sea = "#2BB5D9",
}
ui.colors = colors

local anchors = {
  top_left = {0, 1}, top = {0.5, 1}, top_right = {1, 1},
  left = {0, 0.5}, center = {0.5, 0.5}, right = {1, 0.5},
  bottom_left = {0, 0}, bottom = {0.5, 0}, bottom_right = {1, 0},
}

local function point(name)
  return type(name) == "table" and name or anchors[name] or error('unknown side "' .. tostring(name) .. '"')
end

-- A name of the palette, or any colour as it stands.
function ui.color(color) return colors[color] or color end

-- The named entries among `names`, as a table of their own.
function ui.pick(args, names)
  local picked = {}
  for name in names:gmatch "%S+" do picked[name] = args[name] end
  return picked
end

-- The entries without names.
function ui.items(args)
  local items = {}
  for key, item in pairs(args) do
    if math.type(key) == "integer" then items[#items + 1] = item end
  end
  return items
end

local function rect(args)
  local anchor = point(args.at or "center")
  local min, max = { anchor[1], anchor[2] }, { anchor[1], anchor[2] }
  local size = { args.w or args.size or 0, args.h or args.size or 0 }
  for axis = 1, 2 do
    if size[axis] <= 0 then min[axis], max[axis] = 0, 1 end
  end
  return Rect {
    anchor_min = min, anchor_max = max, pivot = point(args.pivot or anchor),
    position = { args.x or 0, args.y or 0 }, size = size, floating = args.free,
  }
end

-- Enters its object in the reference table around it. `ui.named` takes these marks out again.
function ui.mark(control, list) return ControlMark { control = control, list = list } end

-- One element: the caller's `args` over the kind's `defaults`, with the kind's own `parts` behind the caller's.
function ui.element(args, defaults, parts)
  local all = with(defaults, args)
  if args.size then all.w, all.h = args.w, args.h end
  return object(args.name or args.control or defaults.name) {
    active = all.active, scale = all.scale, rotation = all.turn and { 0, 0, all.turn },
    rect(all),
    (all.control or all.list) and ui.mark(all.control, all.list),
    parts,
    ui.items(args),
  }
end

function ui.node(args) return ui.element(args, { name = "Node" }) end
function ui.space(size) return ui.node { name = "Space", size = size } end

-- Pictures.

-- The component that draws a stretchable picture of the kit.
function ui.sliced(picture, slice, fields)
  return Image(with({ picture = "pictures/ui/" .. picture, slice = slice }, fields))
end

function ui.rounded(radius, color, fields)
  return ui.sliced("round", 60, with({ slice_scale = radius / 60, color = ui.color(color) }, fields))
end

local image_fields = "detail alpha grey touchable keeps_color additive fill fill_mode fill_reversed slice slice_scale keep_aspect"

function ui.image(args)
  local fields = with(ui.pick(args, image_fields), { picture = args.picture, color = ui.color(args.color) })
  return ui.element(args, { name = "Image" }, { Image(fields) })
end

function ui.icon(args)
  local picture = args.icon:find "/" and args.icon or "pictures/icons/" .. args.icon
  local detail = (args.size or 0) > 128 and math.ceil(args.size / 128) or nil
  local icon = { name = args.control or "Icon", size = 96, picture = picture, detail = detail, keep_aspect = true }
  return ui.image(with(icon, args))
end

function ui.box(args)
  return ui.element(args, { name = "Box" }, { ui.rounded(args.radius or 32, args.color, ui.pick(args, image_fields)) })
end

-- A 3D model whose origin is at the element's middle, seen a little from above.
function ui.model(args)
  return ui.element(args, { name = "Model", size = 300 }, {
    object "Stand" {
      rotation = { -(args.tilt or 20), 0, 0 }, scale = args.zoom or 100,
      object "Mesh" { rotation = { 0, args.yaw or 25, 0 }, MeshRenderer { mesh = args.mesh } },
    },
  })
end

-- Sunk into a card.
function ui.well(args)
  return ui.element(args, { name = "Well", w = -110, h = 200 }, { ui.sliced("well", 46) })
end

-- Raised from a card or a well: an entry of a list.
function ui.tile(args)
  return ui.element(args, { name = "Tile", w = -40, h = 160 }, { ui.sliced("tile", 44, { color = ui.color(args.color) }) })
end

function ui.glow(args)
  return ui.image(with({ name = args.control or "Glow", picture = "pictures/ui/glow", size = 400, color = "gold" }, args))
end

-- Turning rays, for behind a reward.
function ui.rays(args)
  local rays = { name = args.control or "Rays", picture = "pictures/ui/rays", size = 520, color = "gold" }
  return ui.image(with(with(rays, args), { ui.motion "spin" }))
end

-- One of the endless motions of animator/ui.lua: "spin", "pulse" or "bob".
function ui.motion(name) return Animator { controller = "animator/ui/" .. name, unscaled_time = true } end

-- Labels.

function ui.outline(color) return { width = 0.11, drop = 0.06, color = ui.color(color) } end

ui.styles = {
  body = { font_size = 44, color = "ink" },
  note = { font_size = 36, color = "soft" },
  heading = { font_size = 58, color = "ink" },
  value = { font_size = 52, color = "ink", wrap = false },
  good = { font_size = 52, color = "good", wrap = false },
  light = { font_size = 50, color = "white", outline = "ink" },
  title = { font_size = 84, color = "white", outline = "ink" },
}

function ui.label(args)
  local style = ui.styles[args.style or "body"] or error('unknown label style "' .. args.style .. '"')
  local all = with(style, args)
  local text = with(ui.pick(all, "text font_size wrap shrink alpha max_width keeps_color"), {
    color = ui.color(all.color), align = point(all.align or "center"), outline = all.outline and ui.outline(all.outline) or nil,
  })
  local lines = all.lines or 1
  return ui.element(args, { name = "Label", w = all.max_width or -110, h = all.font_size * (1.2 * lines + 0.1) }, {
    Text(text),
    all.key and LocalizationText(ui.pick(all, "key addString isHideSpecail")),
  })
end

-- Where a part takes a label, that may be a text, or the options of `ui.label`.
function ui.label_of(given, defaults)
  if type(given) == "string" then given = { text = given } end
  return given and ui.label(with(defaults, given))
end

-- The label that a part's own `text`, `key` and `label` options ask for; nil when it has none.
function ui.caption(args, defaults)
  if not (args.text or args.key or args.label) then return nil end
  return ui.label_of(args.label or {}, with(defaults, ui.pick(args, "text key")))
end

-- Layouts. Without a `w` or an `h` of its own, each takes the size of its children.

local function layout(name, Kind, args)
  return ui.element(args, { name = name, size = 100 }, {
    Kind {
      spacing = args.gap or 20, padding = args.padding, align = point(args.align or "center"), columns = args.columns,
      fit_width = not (args.w or args.size), fit_height = not (args.h or args.size),
    },
  })
end

function ui.row(args) return layout("Row", RowLayout, args) end
function ui.column(args) return layout("Column", ColumnLayout, args) end
function ui.grid(args) return layout("Grid", GridLayout, args) end

-- An icon and a number, centred together. `control` names the number.
function ui.amount(args)
  local font_size = args.font_size or 56
  local number = with(ui.pick(args, "text key control list style color outline"), {
    font_size = font_size, max_width = args.max_width or 300, wrap = false,
  })
  return ui.row(with(ui.pick(args, "at pivot x y w free active align"), {
    name = args.name or "Amount", gap = font_size * 0.2,
    args.icon and ui.icon { icon = args.icon, size = font_size * 1.3, control = args.icon_control, keeps_color = true },
    ui.label(number),
    ui.items(args),
  }))
end

-- Reference tables.

local function flatten(items, into)
  for _, item in ipairs(ui.items(items)) do
    if item and type_of(item) then into[#into + 1] = item elseif item then flatten(item, into) end
  end
  return into
end

-- A copy of an object without its marks, in which siblings have distinct names. `found` gets each mark and its path.
local function take_marks(source, path, found)
  local copy, taken = {}, {}
  for key, value in pairs(source) do
    if type(key) == "string" then copy[key] = value end
  end
  for _, item in ipairs(flatten(source, {})) do
    if type_of(item) == "ControlMark" then
      found(item, ref(path or "."))
    elseif type_of(item) == "object" then
      local base = item.name or "Object"
      local name, count = base, 1
      while taken[name] do
        count = count + 1
        name = base .. " " .. count
      end
      taken[name] = true
      copy[#copy + 1] = with(take_marks(item, path and path .. "/" .. name or name, found), { name = name })
    else
      copy[#copy + 1] = item
    end
  end
  return copy
end

-- Gives an object a reference table with every `control` and `list` marked below it, on top of `tables`.
function ui.named(source, tables)
  tables = with(tables or {})
  local controls, lists = with(tables.nameGameObject or {}), with(tables.nameGameObjectArray or {})
  local result = take_marks(source, nil, function(mark, target)
    if controls[mark.control] then error('two controls are named "' .. mark.control .. '"') end
    if mark.control then controls[mark.control] = target end
    if mark.list then lists[mark.list] = with(lists[mark.list] or {}, { target }) end
  end)
  tables.nameGameObject, tables.nameGameObjectArray = controls, lists
  table.insert(result, 1, RTMono(tables))
  return result
end

return ui
