local ui = import "kit/panel"

-- The model that is shown with each title key. Any other title gets a star.
local portraits = {
  house = "models/house/look2", shop = "models/buildings/shop", smithy = "models/buildings/smithy",
  mine1 = "models/buildings/mine", mine2 = "models/buildings/new_mine", doctor = "models/buildings/healer",
  pets_room = "models/buildings/pet_shop", misteryman = "models/buildings/stall", boat = "models/side_on_boat",
  fight1 = "models/side_on_boat", cave = "models/battle/portal", stronger = "models/buildings/weapon_rack",
}

return ui.panel {
  name = "UIPoPup",
  tables = { nameString = portraits },
  ui.backdrop { alpha = 0.5 },
  ui.card {
    w = 880, title = { control = "当前建筑名称" },
    ui.mark "建筑提升",
    ui.node {
      name = "Picture", h = 400,
      ui.rays { size = 560 },
      ui.icon { control = "Star", icon = "star", size = 260 },
      object "Stand" {
        rotation = { -20, 0, 0 }, scale = 330,
        object "Turn" { rotation = { 0, 25, 0 }, object "Portrait" { ui.mark "Portrait", MeshRenderer {} } },
      },
    },
    ui.label { control = "建筑说明", lines = 3 },
    ui.pay_button { control = "确认", label = { control = "确定按钮文本" }, w = 460 },
  },
}
