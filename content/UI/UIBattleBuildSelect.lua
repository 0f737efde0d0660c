local ui = import "kit/panel"

local function choice(control, picture)
  return ui.well {
    w = 420, h = 470,
    picture,
    ui.box {
      y = -50, w = -40, h = 64, color = "#6B4E33",
      ui.label { list = "炮塔", color = "white", font_size = 40, w = -30, h = 0, wrap = false },
    },
    ui.pay_button { control = control, at = "bottom", y = 16, w = 380, h = 126, price = { icon = "ore", list = "炮塔", text = "0" } },
  }
end

local function building(name, options)
  return ui.model(with({ mesh = "models/battle/" .. name, zoom = 64, y = 18, size = 100 }, options))
end

return ui.panel {
  name = "UIBattleBuildSelect",
  ui.low_card {
    title = "battle_build", close = "关闭",
    ui.row {
      choice("塔楼按钮", { building "tower", building("cannon", { y = 144, yaw = 130 }) }),
      choice("兵营按钮", building("barracks", { zoom = 58 })),
    },
  },
}
