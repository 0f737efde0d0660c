-- The loading screen on the way to another world.
local ui, seascape = import "kit/panel", import "kit/seascape"

return ui.panel {
  name = "UIMainchangeWorld", animated = false,
  seascape.backdrop(210),
  seascape.boat { y = -230, zoom = 150 },
  seascape.picture("logo", { y = 680, w = 640, h = 253, turn = 3 }),
  seascape.progress "loading_world",
}
