local ui = import "kit/panel"

local SIZE = 132
-- A pointer's rectangle reaches this far above and below it, which keeps it clear of the HUD and the banner.
local ABOVE, BELOW, BESIDE = 420, 230, 50

local function disc(name, size, color, options)
  return ui.image(with({ name = name, picture = "pictures/ui/disc", size = size, color = color }, options))
end

local function pointer(control, icon, color, fill)
  local height = ABOVE + SIZE + BELOW
  local drop = (BELOW - ABOVE) / 2
  return ui.node {
    control = control, active = false, w = SIZE + 2 * BESIDE, h = height,
    ui.node {
      name = "Arrow", size = 10, y = drop,
      ui.image { picture = "pictures/ui/tail", w = 84, h = 63, y = 80, turn = 180, color = "white" },
      ui.image { picture = "pictures/ui/tail", w = 62, h = 46, y = 78, turn = 180, color = color },
    },
    disc("Rim", SIZE, "white", { y = drop }),
    disc("Track", SIZE - 12, "night", { y = drop }),
    disc("进度", SIZE - 12, color, { y = drop, fill = fill, fill_mode = "radial" }),
    disc("Face", SIZE - 42, "card", { y = drop }),
    ui.icon { icon = icon, size = 74, y = drop },
  }
end

-- Its bottom right corner makes up for the pointer's margins.
local function agent(name) return ui.node { name = name, size = 1, pivot = { 1 + BESIDE, -ABOVE } } end

return ui.panel {
  name = "UIBattle", animated = false,
  Canvas { sorting_order = 9 }, -- Just below its layer, so that no pointer shows through a pop-up.
  each({ "1", "2", "3", "4" }, agent),
  pointer("敌人出现提示", "skull", "red", 0),
  pointer("敌人出现提示2", "skull", "red", 0),
  pointer("下一关卡提示", "boat", "ad", 1),
  pointer("返回游戏提示", "house", "ad", 1),
  ui.safe_area { ui.icon_button { control = "返回游戏", icon = "house", at = "top_left", x = 24, y = -160, size = 124 } },
}
