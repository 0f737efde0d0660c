-- What the dock at home and the landing of a battle map share. Their origin is the middle of a coast tile that has the
-- sea toward the camera.
local ui, site = import "kit/panel", import "kit/site"
local harbour = { ring_place = { 0, 0, -1.9 } }

local WATERLINE = -0.9

local function sway(property, by, seconds)
  return {
    path = "Hull", property = property, relative = true, ease = "in_out_sine",
    keys = { { 0, -by }, { seconds / 2, by }, { seconds, -by } },
  }
end

local voyage = {
  parameters = { start = "trigger" },
  initial = "moored",
  states = {
    moored = { loop = true, tracks = { sway("position.y", 0.04, 3), sway("rotation.z", 2.5, 3) } },
    sailing = {
      events = { { 1.1, "start" } },
      tracks = {
        { path = "Hull", property = "position.z", relative = true, keys = { { 0, 0 }, { 1, 1.6, "in_quad" }, { 3, 8 } } },
        { path = "Hull/Wake", property = "active", keys = { { 0, true } } },
        sway("rotation.z", 3, 3),
      },
    },
  },
  transitions = { { from = "moored", to = "sailing", when = { { "start" } }, fade = 0.1 } },
}

-- The fields with which a component finds the boat.
harbour.ferry = { ["移动节点"] = ref "Boat", ["人物位置"] = ref "Seat" }

function harbour.jetty_and_boat()
  return {
    site.part("Jetty", "models/buildings/dock", { position = { 0, -0.05, -4.7 }, rotation = { 0, 180, 0 } }),
    object "Boat" {
      position = { -3.3, WATERLINE, -6.2 }, rotation = { 0, -112, 0 },
      Animator { controller = voyage },
      site.part("Hull", "models/vehicles/boat", {
        object "Seat" { position = { 0, 0.45, -0.9 } },
        object "Wake" {
          active = false, position = { 0, 0.1, -1.9 },
          Particles {
            rate = 26, shape = "ring", radius = 0.5, speed = { 0.4, 1 }, lifetime = 0.8, size = { 0.5, 0.9 },
            size_over_life = { { 0, 0.6 }, { 0.4, 1 }, { 1, 0 } }, color = "#FFFFFFD0",
          },
        },
      }),
    },
  }
end

-- A ring to step into, with a picture lying in it. Its trigger is small, so that passing by does not set it off.
function harbour.ring(name, position, icon, options)
  return object(with({
    name = name, position = position,
    SphereCollider { trigger = true, radius = 0.55, center = { 0, 0.6, 0 } },
    site.ring("Mark", { 0, 0, 0 }, { scale = 1 }),
    object "Picture" {
      position = { 0, 0.06, 0 }, rotation = { 90, 0, 0 }, Sprite { picture = "pictures/icons/" .. icon, size = 1.2 },
    },
  }, options))
end

-- A signpost at the head of the jetty that shows where the boat goes.
function harbour.marker(icon, options)
  return site.part("Marker", "models/buildings/signpost", with({
    position = { -1.8, 0, -2.3 }, rotation = { 0, 180, 0 }, scale = 0.8,
    object "Picture" {
      position = { 0, 3, 0 },
      Sprite { picture = "pictures/icons/" .. icon, size = 1.2, faces_camera = true },
      Animator { controller = "animator/props/bob" },
    },
  }, options))
end

-- A board that shows the battle level. Its `Text` is at `ref "Level"`.
function harbour.level_board(position)
  return site.part("Board", "models/buildings/board", {
    position = position, scale = 1.25,
    ui.world_canvas {
      position = { 0, 1, -0.14 }, rotation = { 25, 0, 0 }, faces_camera = false, on_top = false,
      ui.label { name = "Level", style = "light", font_size = 44, w = 160, h = 80, wrap = false },
    },
  })
end

return harbour
