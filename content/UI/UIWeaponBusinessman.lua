local ui, traders = import "kit/panel", import "kit/traders"

return traders.gem_offer {
  title = "weapon_seller", holder = "武器父节点",
  looks = each({ "hammer", "axe", "trident" }, function(name, index)
    return ui.model { name = name, mesh = "models/weapons/" .. name, zoom = 200, yaw = 70, tilt = 0, turn = -30, x = -52, y = -90, active = index == 1 }
  end),
}
