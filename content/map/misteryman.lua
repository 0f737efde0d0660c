local site, traders, ui = import "kit/site", import "kit/traders", import "kit/panel"

return site.building {
  BuildingMysterious { mMypet = traders.pet_pictures, ["碰撞体"] = ref "." },
  row = "misteryman", model_field = "mMysterious_obj", ring = { 0, 0, -2.3 },
  model = {
    site.part("Tent", "models/buildings/stall"), site.walls({ 2.8, 2.5, 2.9 }, 0),
    object "Visitor" { active = false, ui.mark(nil, "模型"), traders.person("merchant", { position = { -1.55, 0, -1.7 }, rotation = { -12, 160, 0 } }) },
    site.part("Gift", "models/items/gift", {
      active = false, position = { -0.5, 0, -1.35 }, rotation = { 0, 25, 0 }, scale = 0.6, ui.mark(nil, "模型"),
    }),
  },
}
