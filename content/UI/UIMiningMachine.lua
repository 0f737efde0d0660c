local ui, upgrade_panel = import "kit/panel", import "kit/upgrade_panel"

-- The panel shows the first two of these for the machine, and the other two for the giant rock.
local function look(name, mesh, options)
  return ui.model(with({ name = name, list = "矿堆", mesh = mesh, zoom = 56, yaw = 0, y = -84 }, options))
end

local function figure(name, y, now, next)
  return ui.node {
    name = name, at = "top_right", x = -24, y = y, w = 600, h = 64,
    ui.label { list = "说明", text = now, font_size = 38, at = "left", w = 365, align = "left", wrap = false },
    ui.image { name = "Arrow", picture = "pictures/ui/chevron", size = 36, color = "pay", at = "left", x = 372 },
    ui.label { list = "说明", text = next, style = "good", font_size = 40, at = "right", w = 184, align = "right" },
  }
end

return upgrade_panel {
  title = { control = "采矿升级说明", text = "Mining Machine" },
  ui.well {
    h = 260,
    ui.node {
      name = "Picture", at = "left", x = 10, size = 236,
      look("Machine", "models/buildings/mine"),
      look("Wheel", "models/buildings/mine_wheel", { x = -31, y = 59 }),
      look("Rock", "models/buildings/giant_rock", { zoom = 52, y = -70, active = false }),
      look("Cart", "models/buildings/cart", { x = 70, y = -104, yaw = 50, active = false }),
    },
    figure("Capacity", -100, "Holds 480", "640"),
    figure("Rate", -168, "Digs 60/min", "81/min"),
    ui.label { list = "说明", style = "heading", text = "Level 1", at = "top_right", x = -24, y = -20, w = 600, align = "left" },
  },
  ui.row {
    name = "AdReward", gap = 8, w = -140, h = 56, align = "right",
    ui.icon { icon = "play", size = 48 },
    ui.label { control = "广告获得材料", style = "note", text = "Level 1", max_width = 240, wrap = false },
    ui.icon { icon = "arrow_up", size = 48 },
  },
}
