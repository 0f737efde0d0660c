local ui, traders = import "kit/panel", import "kit/traders"

-- By kind of task: gold, ore, victories, kills.
local task_icons = each({ "gold", "ore", "boat", "skull" }, function(icon, kind)
  return ui.icon { name = icon, list = "金币物体", icon = icon, size = 96, at = "left", x = 22, active = kind == 3 }
end)

local task_page = ui.low_card {
  control = "任务界面", title = "misteryman", close = "关闭", gap = 10, y = 124,
  ui.node {
    name = "Request", w = -110, h = 212,
    ui.model { name = "Visitor", list = "宠物模型", mesh = "models/people/merchant", zoom = 96, yaw = -15, tilt = 8, at = "left", x = 100, y = -104 },
    traders.plate { at = "top_right", w = 660, h = 146, label = { control = "收集矿石物体", text = "Win 2 battles" } },
    ui.row {
      name = "Time", at = "bottom_right", w = 660, h = 58, gap = 10,
      ui.icon { icon = "clock", size = 52 },
      ui.label { control = "倒计时时间", style = "note", font_size = 40, text = "10:00", max_width = 560, wrap = false },
    },
  },
  ui.well {
    h = 140, task_icons,
    ui.bar {
      control = "当前所有矿石", at = "left", x = 136, w = 540, h = 68, track = "#FFFCF2",
      label = { control = "资源数量", style = "value", outline = false, font_size = 46, text = "0/2" },
    },
    ui.glow { at = "right", x = -4, size = 190 },
    ui.icon { control = "宠物图片", icon = "pictures/pets/dog", size = 128, at = "right", x = -30 },
  },
  ui.pay_button { control = "交付任务", key = "git_it", w = 460, h = 140 },
}

local reward_page = traders.pet_reward({ control = "宠物界面" }, "关闭获得宠物")

-- The reward comes first so that the pets come before the visitor in "宠物模型".
return ui.panel { reward_page, task_page }
