-- The placeholder of a locked tile. It stands in the sea, and is paid from a landing on an open neighbour.
local ui = import "kit/panel"

local REACH = 3.5 -- From the middle of the tile to the middle of a landing.
local SIDES = { { 0, 1, turn = 180 }, { -1, 0, turn = 90 }, { 0, -1, turn = 0 }, { 1, 0, turn = -90 } } -- As a tile lists its neighbours.

local function zone(side)
  return BoxCollider {
    trigger = true, enabled = false, center = { side[1] * REACH, 0.5, side[2] * REACH },
    size = side[1] == 0 and { 1.4, 3, 0.4 } or { 0.4, 3, 1.4 },
  }
end

local function pad(side, index)
  return object("Pad" .. index) {
    active = false, position = { side[1] * REACH, 0, side[2] * REACH }, rotation = { 0, side.turn, 0 },
    MeshRenderer { mesh = "models/road_sale/pad", shadows = "none" },
  }
end

return ui.named(object "RoadUnLoad" {
  RoadUnLock {
    ["主屋图片"] = { "pictures/icons/house", "pictures/icons/house2", "pictures/icons/house3" }, ["主屋物体"] = ref "House",
    pads = each(4, function(index) return ref("Pad" .. index) end),
  },
  each(SIDES, zone),
  object "Offer" {
    active = false, ui.mark "父节点",
    object "Outline" { position = { 0, -0.7, 0 }, MeshRenderer { mesh = "models/road_sale/outline", color = "#FFFFFFB0", material = { blending = "transparent", unlit = true }, shadows = "none" } },
    each(SIDES, pad),
    ui.price_bubble { control = "金币值物体", icon = "gold", label = { control = "金币值" }, active = false, scale = 0, position = { 0, -0.2, 0 } },
    object "Level" {
      ui.mark "等级物体",
      object "House" { position = { 0, 1, 0.3 }, Sprite { picture = "pictures/icons/house", size = 1.4, faces_camera = true, on_top = true } },
      ui.text3d { control = "等级", text = "LV1/2", font_size = 0.6, position = { 0, 0, -0.3 } },
    },
  },
})
