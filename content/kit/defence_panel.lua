-- The panel of a tower or barracks.
--   title, mesh, zoom   its name and picture
--   figures             the icon of each row of figures
--   order               of the list "说明": "level" or a row's icon, each of which gives two entries
local ui, upgrade_panel = import "kit/panel", import "kit/upgrade_panel"

local function header(options)
  return ui.well {
    name = "level", h = 230,
    ui.model { mesh = options.mesh, zoom = options.zoom, yaw = 20, tilt = 20, x = -250, y = -72, size = 200 },
    ui.label { name = "Now", style = "heading", text = "Level 1", x = 130, w = 480 },
    ui.label { name = "Next", text = "Level 1", active = false }, -- The game writes the level twice; once is enough.
  }
end

local function figure(icon)
  return ui.stat { name = icon, icon = icon, h = 100, label = { name = "Now", text = "0", w = -360 }, next = { name = "Next", text = "0" } }
end

return function(options)
  local texts = {}
  for _, row in ipairs(options.order) do
    texts[#texts + 1] = ref(row .. "/Now")
    texts[#texts + 1] = ref(row .. (row == "level" and "/Next" or "/Values/Next"))
  end
  return upgrade_panel {
    title = options.title, tables = { nameGameObjectArray = { ["说明"] = texts } },
    header(options), each(options.figures, figure),
  }
end
