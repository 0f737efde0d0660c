-- The title picture and the loading screen.
local ui, rig, seascape = import "kit/panel", import "kit/rig", import "kit/seascape"

local function thing(model, x, z, heading, scale)
  return object(model:match "[^/]+$") {
    position = { x, 0, z }, rotation = { 0, heading or 0, 0 }, scale = scale, MeshRenderer { mesh = "models/" .. model },
  }
end

local function shade(x, z, radius)
  return object "Shade" {
    position = { x, 0.02, z }, scale = { radius, 1, radius },
    MeshRenderer { mesh = "models/items/disc", material = { color = "#1F5A2A48", unlit = true } },
  }
end

local island = object "Island" {
  rotation = { -26, 0, 0 }, scale = 92,
  thing("title", 0, 0),
  thing("meadow/flower2", 0.9, -3.6), thing("meadow/flower3", -1.9, -3.5), thing("meadow/tuft", 1.5, -3.4),
  thing("meadow/mushrooms", 3.7, -0.4), thing("meadow/tuft", -3.4, -1.8), thing("meadow/flower1", 2.6, -3.1),
  shade(-1.1, 2, 2.2), shade(2.4, -1.4, 1.7), shade(-0.1, -2.8, 0.8), shade(-2.6, -2.6, 0.6), shade(2.5, 2.3, 1.1),
  thing("house/look3", -1.2, 2.1, -14, 1.15),
  thing("meadow/tree2", -3.7, 1.3, 0, 1.1), thing("meadow/tree1", 2.2, 2.9, 0, 1.35), thing("meadow/tree3", 3.6, 1.3, 40, 0.95),
  thing("meadow/bush", -3.8, 0), thing("items/chest", -3, -0.9, -20),
  thing("rocks/grade4", 2.4, -1.3, 0, 1.15),
  with(rig.pet "fox", { position = { -2.6, 0, -2.6 }, rotation = { 0, 150, 0 }, scale = 1.3 }),
  rig.figure {
    model = "models/people/player", position = { -0.1, 0, -2.8 }, rotation = { 0, 160, 0 }, scale = 1.85,
    hand = object "Grip" { rotation = { 0, 0, -24 }, thing("weapons/pickaxe11", 0, 0, 80, 0.85) },
  },
}

return ui.panel {
  name = "UIMain", animated = false,
  seascape.backdrop(210),
  ui.node {
    name = "Skerry", y = -130, size = 10,
    seascape.picture("surf", { y = -80, w = 1360, h = 640, seascape.sway("Rect.size.x", 16, 3) }),
    island,
  },
  seascape.boat { x = -330, y = -560, zoom = 54 },
  ui.node {
    name = "Title", y = 640, size = 10,
    seascape.picture("logo", { w = 900, h = 355, turn = 3, seascape.sway("Rect.position.y", 8, 3.2) }),
    ui.label { key = "tagline", style = "light", outline = "#1D6FC0", x = -50, y = -170, w = 620, turn = 3, wrap = false },
  },
  seascape.progress "loading",
  ui.hit_area { control = "切换渠道按钮", at = "top_left", size = 120 },
}
