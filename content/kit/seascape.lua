-- The sky, the sea and the boat of the loading screens and the voyage's cover.
local ui = import "kit/panel"
local seascape = {}

local function picture(name, args) return ui.image(with({ name = name, picture = "pictures/title/" .. name }, args)) end
seascape.picture = picture

-- An animator that swings one property to and fro around its authored value.
function seascape.sway(property, reach, seconds)
  local keys = { { 0, -reach }, { seconds / 2, reach }, { seconds, -reach } }
  local clip = { loop = true, tracks = { { property = property, relative = true, ease = "in_out_sine", keys = keys } } }
  return Animator { unscaled_time = true, controller = { initial = "Sway", states = { Sway = clip } } }
end

local waves = {
  { -420, -50, 70 }, { 120, -36, 56 }, { 470, -90, 80 }, { -600, -210, 90 }, { 620, -330, 100 }, { -640, -640, 110 },
  { 450, -760, 120 }, { 170, -810, 100 }, { -400, -1110, 140 }, { 330, -1090, 140 }, { -90, -1330, 150 },
}
local clouds = { { -420, 150, 330 }, { 430, 230, 380 }, { -560, 600, 300 }, { 400, 700, 260 }, { -180, 900, 320 } }

-- Fills a screen of any shape and keeps touches from what lies behind. `horizon` is measured from the middle.
function seascape.backdrop(horizon)
  return {
    ui.image { name = "Blocker", color = "#1673B8", touchable = true },
    ui.node {
      name = "Horizon", y = horizon, h = 1,
      ui.image { name = "Zenith", color = "#2F8FEA", pivot = "bottom", y = 890, h = 1200 },
      picture("sky", { pivot = "bottom", h = 900 }),
      ui.rays { y = 330, size = 1500, color = "white", alpha = 0.3 },
      each(clouds, function(cloud, i)
        return picture("cloud", {
          x = cloud[1], y = cloud[2], w = cloud[3], h = cloud[3] * 0.47, alpha = 0.92,
          seascape.sway("Rect.position.x", 26, 7 + i),
        })
      end),
      picture("far_isle", { x = -430, pivot = "bottom", w = 330, h = 84 }),
      picture("far_isle", { x = 490, pivot = "bottom", w = 230, h = 54 }),
      picture("sea", { pivot = "top", y = 1, h = 1500 }),
      each(waves, function(wave, i)
        return picture("wave", {
          x = wave[1], y = wave[2], w = wave[3], h = wave[3] / 5, alpha = 0.5,
          seascape.sway("Rect.position.x", 14, 2.2 + i % 4 * 0.4),
        })
      end),
      picture("gull", { x = -330, y = 80, w = 62, h = 27, turn = 10 }),
      picture("gull", { x = 300, y = 96, w = 50, h = 22, turn = -12 }),
    },
  }
end

-- A rocking boat in its ring of surf; `zoom` is its size in canvas units to the metre.
function seascape.boat(args)
  local zoom = args.zoom
  return ui.node {
    name = "Boat", x = args.x, y = args.y, size = 10,
    picture("surf", { y = -zoom * 0.2, w = zoom * 4.8, h = zoom * 1.6, alpha = 0.6, seascape.sway("Rect.size.x", zoom * 0.15, 2.4) }),
    object "Foreground" {
      position = { 0, 0, -600 }, -- In front of any other model.
      ui.model { mesh = "models/vehicles/boat", zoom = zoom, tilt = 16, yaw = 125, seascape.sway("rotation.z", 3, 2.4) },
    },
  }
end

-- The progress bar and its caption.
function seascape.progress(key)
  return ui.node {
    name = "Progress", at = "bottom", y = 150, w = 800, h = 170,
    ui.label { key = key, style = "light", outline = "#124E86", at = "top", w = 900, font_size = 52 },
    ui.box {
      name = "Frame", at = "bottom", w = 800, h = 76, radius = 38, color = "white",
      ui.box { name = "Track", w = -14, h = -14, radius = 31, color = "#124E86" },
      ui.bar_fill { control = "进度", at = "left", x = 13, w = 774, h = 50, color = "gold" },
    },
  }
end

return seascape
