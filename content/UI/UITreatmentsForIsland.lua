local ui, traders = import "kit/panel", import "kit/traders"

-- The player in the finest suit of each material.
return traders.gem_offer {
  title = "doctor", holder = "图标父类",
  looks = each(5, function(material)
    return ui.node {
      name = "Suit" .. material, active = material == 1,
      object "Stand" {
        position = { 0, -128, 0 }, rotation = { -8, 0, 0 }, scale = 165,
        traders.person("player", { rotation = { 0, 200, 0 }, armour = object "Suit" { MeshRenderer { mesh = "models/armour/suit" .. material * 4 } } }),
      },
    }
  end),
}
