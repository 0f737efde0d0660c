-- Shown over the loading screen when the start-up cannot go on. It is in English and stands on a canvas of its own,
-- because the table of languages may be the very thing that is broken.
local ui = import "kit/panel"

return object "StartupError" {
  layer = "UI",
  Rect {}, Canvas { sorting_order = 80 }, Scaler {},
  ui.image { name = "Shade", color = "night", alpha = 0.85, touchable = true },
  ui.box {
    name = "Card", w = 920, h = 860, radius = 56, color = "card",
    ui.box { name = "Badge", at = "top", y = 70, size = 180, radius = 90, color = "red", ui.icon { icon = "exclaim", size = 130 } },
    ui.label { name = "Title", text = "The game cannot start", style = "heading", at = "top", y = -150 },
    ui.well { at = "top", y = -260, h = 360 },
    ui.label { name = "Reason", text = "Missing table: Global", at = "top", y = -285, w = -170, h = 310 },
    ui.label {
      name = "Advice", text = "Your progress is safe.\nPlease update the game and try again.",
      style = "note", at = "bottom", y = 70, lines = 2,
    },
  },
}
