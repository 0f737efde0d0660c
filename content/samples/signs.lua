-- The world part of the panel kit.
local ui = import "kit/panel"

return object "Signs" {
  ui.price_bubble { position = { -1.5, 1.5, 0 }, icon = "ore", text = "250" },
  ui.price_bubble { position = { 1.5, 1.5, 0 }, icon = "gold", text = "999.9K" },
  ui.hp_bar { position = { -1.5, 0.5, -1.5 }, bar = { value = 0.7 }, label = { text = "340" } },
  ui.text3d { position = { 1.5, 0.5, -1.5 }, text = "+25", color = "gold" },
  ui.world_canvas { position = { 0, 0.5, -3.5 }, ui.ad_button { w = 300, h = 120, text = "x2" } },
}
