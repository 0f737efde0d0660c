-- The ore that stayed at home during a battle trip.
local ui, site = import "kit/panel", import "kit/site"

return object "home_stone" {
  BuildingHomeStone { text = ref "Price" },
  SphereCollider { trigger = true, radius = 1.1, center = { 0, 0.6, 0 } },
  site.part("Ore", "models/items/ore_pile"),
  site.ring("Ring", { 0, 0, 0 }, { scale = 1.35 }),
  object "Label" { position = { 0, 1.1, 0.2 }, Animator { controller = "animator/props/bob" }, ui.price_bubble { icon = "ore" } },
}
