-- The cameras and canvas layers of all panels. The layers are in the order of `UILayer`.

local function layer(name, order, ...)
  return object(name) { Rect {}, Canvas { sorting_order = order }, Scaler { reference = { 1080, 1920 } }, ... }
end

return object "UIRoot" {
  layer = "UI",
  Rect {},
  object "Camera" { Camera { screen = true } },
  -- Models in panels are drawn by their canvas, so this one need not run.
  object "Camera3D" { Camera { screen = true, enabled = false } },
  object "CanvasRoot" {
    layer("Canvas2DBase", 10, SetCanvasBounds {}, object "SafeArea" { Rect { anchor_min = 0, anchor_max = 1, size = 0 } }),
    layer("Canvas2DMain", 20),
    layer("Canvas2DTop", 30),
    layer("Canvas3D", 0),
  },
}
