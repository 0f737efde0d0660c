-- The submarine, afloat off the far edge of its wharf. Its countdowns and buttons hang above it.
local site, ui, harbour = import "kit/site", import "kit/panel", import "kit/harbour"

local MOORING = 4.4 -- From the middle of the wharf.

local screw = { loop = true, tracks = { { path = "Screw", property = "rotation.z", keys = { { 0, 0 }, { 0.35, 360 } } } } }
local swell = { loop = true, tracks = { { property = "rotation.z", ease = "in_out_sine", keys = { { 0, -3 }, { 1.6, 3 }, { 3.2, -3 } } } } }

local function countdown(control, icon, color)
  return ui.bar {
    control = control, active = false, w = 340, h = 64, x = 24, y = 90, color = color,
    label = { name = control .. "Time", text = "00:00" },
    ui.icon { icon = icon, size = 104, at = "left", x = -72 },
  }
end

return ui.named(object "submarine" {
  BuildingSubmarine {
    Submarine = ref "Model", Rock = ref "Pile", m_text = ref "Price", m_text_obj = ref "Cost", Circle = ref "Circle",
    ["正在补充能源滑动条"] = ref "Refill", ["能源物体剩余时间"] = ref "RefillTime", ["能源物体激励视频"] = ref "Recharge",
    ["花费砖石"] = ref "Gems", ["探索倒计时显示"] = ref "Dive", ["探索倒计时"] = ref "DiveTime", ["探索立即完成按钮"] = ref "Recall",
    ["广告图标"] = ref "Free", ["广告图标1"] = ref "Ad", ["感叹号"] = ref "Exclamation",
    ["潜水艇"] = ref "Boat", ["下潜气泡"] = ref "Bubbles", ["潜艇动画"] = ref "Hull",
  },
  harbour.ring("Circle", { 0, 0.03, 1 }, "submarine"),
  site.part("Pile", "models/items/ore_pile", { active = false, ui.price_bubble { name = "Cost", position = { 0, 1.1, 0 } } }),
  object "Model" {
    object "Boat" {
      position = { 0, -0.9, MOORING + 0.3 }, rotation = { 0, 100, 0 }, scale = 1.25,
      object "Swell" {
        position = { 0, 0.25, 0 }, Animator { controller = { initial = "Play", states = { Play = swell } } },
        site.part("Hull", "models/vehicles/submarine", {
          Animator { controller = { states = { weiba = screw } } },
          site.part("Screw", "models/vehicles/submarine_screw", { position = { 0, 0.15, -1.95 } }),
        }),
      },
    },
    object "Bubbles" {
      active = false, position = { 0, -0.8, MOORING + 0.3 },
      Particles {
        rate = 30, shape = "cone", radius = 1.4, angle = 25, speed = { 0.8, 2 }, lifetime = { 0.5, 0.9 }, size = { 0.35, 0.9 },
        size_over_life = { { 0, 0.4 }, { 0.6, 1 }, { 1, 0 } }, color = "#FFFFFFD0",
      },
    },
  },
  with(site.exclamation { 0, 3.6, MOORING }, { ui.mark "Mark" }),
  ui.world_canvas {
    name = "Signs", position = { 0, 3.2, MOORING }, scale = 1.45, w = 480, h = 320,
    countdown("Dive", "submarine", "ad"),
    countdown("Refill", "bolt", "gold"),
    ui.button {
      control = "Recall", active = false, kind = "ad", w = 380, h = 120, y = -30,
      ui.icon { name = "Free", icon = "gift", size = 70, at = "left", x = 26, y = 7 },
      ui.icon { name = "Ad", icon = "play", size = 70, at = "left", x = 26, y = 7, active = false },
      ui.label { key = "dive_recall", style = "light", outline = "#194B8A", font_size = 44, w = 240, h = 80, x = 40, y = 7 },
    },
    ui.pay_button {
      control = "Recharge", active = false, w = 340, h = 136, y = -36, key = "dive_recharge",
      price = { icon = "gem", control = "Gems", text = "2" },
    },
  },
})
