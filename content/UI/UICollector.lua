local ui, album = import "kit/panel", import "kit/album"

local SLOT, PITCH = 190, 206

local function slot(index, ...)
  return ui.node { name = tostring(index), size = SLOT, x = (index - 1.5) * PITCH, Button { greys = false }, ... }
end

local function piece(picture, place)
  return slot(place - 1,
    ui.tile { w = 0, h = 0 },
    ui.icon { name = "Image", icon = picture, size = 148, y = 4 },
    ui.box {
      name = "New", active = false, color = "red", radius = 22, w = 130, h = 46, at = "bottom", y = -8,
      ui.label { key = "album_new", color = "white", font_size = 32, w = -16, h = 0, wrap = false },
    })
end

local reward = slot(3,
  ui.rays { name = "guang", size = 300, active = false },
  ui.image { name = "Button", picture = "pictures/ui/button_gem", slice = { 48, 60, 48, 48 }, w = -14, h = -14 },
  ui.icon { name = "Image", icon = "gem", size = 92, y = 28 },
  ui.label { name = "Text", style = "light", text = "0", font_size = 46, y = -38, w = -40, wrap = false },
  ui.icon { name = "dui", icon = "check", size = 84, at = "top_right", x = 14, y = 14, active = false })

local function page(entry)
  return ui.well {
    control = entry.category, w = 870, h = 310,
    ui.label { key = entry.title, style = "heading", font_size = 48, at = "top", y = -14 },
    ui.node { name = "Kong", at = "bottom", y = 26, h = SLOT, each(entry.pictures, piece), reward },
  }
end

-- The album puts this over the tapped slot, and sets the places of "文本4" and "文本2".
local story = ui.node {
  control = "文本3", size = 10, free = true, active = false,
  ui.node {
    control = "文本4", size = 10, y = 200,
    ui.node {
      name = "Foot", size = 10, y = -198,
      ui.box {
        control = "文本1", color = "#3B4A6B", w = 600, h = 124, pivot = "bottom", y = 22,
        ui.label { control = "文本", color = "white", font_size = 36, w = 560, h = 124 },
      },
      ui.image { control = "文本2", picture = "pictures/ui/tail", color = "#3B4A6B", w = 46, h = 34, pivot = "top", y = 24 },
    },
  },
}

return ui.panel {
  ui.backdrop(),
  ui.card {
    close = "退出",
    ui.ribbon { key = "album", at = "top", y = 62, free = true }, -- Before the pages, so that a story can cover it.
    ui.space(30),
    ui.label { key = "album_text", style = "note", lines = 2 },
    each(album, page),
    story,
  },
}
