local ui, traders = import "kit/panel", import "kit/traders"

local TASKS = 4

local function task_row()
  return ui.tile {
    name = "Task", list = "任务", w = -110, h = 168,
    ui.node {
      name = "Dim", at = "left", x = 16, w = 120, h = 140,
      ui.icon { icon = "gem", size = 84, at = "top" },
      ui.label { name = "Text", style = "value", font_size = 40, text = "3", at = "bottom", y = 8, w = 0 },
    },
    ui.label { name = "Tit", text = "Task", font_size = 40, at = "top_left", x = 150, y = -20, w = 440, align = "left" },
    ui.bar { name = "Slider", at = "bottom_left", x = 150, y = 32, w = 440, h = 50, label = { name = "Text", text = "0/1" } },
    ui.pay_button { name = "Lin", key = "git_it", at = "right", x = -18, y = 2, w = 220, h = 120 },
    ui.icon { name = "dui", icon = "check", at = "right", x = -80, active = false },
  }
end

local function claimed_mark(count)
  local last = count == TASKS
  return ui.icon {
    list = "已经领取的数量", icon = last and "paw" or "star", size = last and 110 or 76,
    at = { count / TASKS, 0.5 }, pivot = "center", alpha = 0.5,
  }
end

return ui.panel {
  ui.node {
    name = "List", list = "不同界面",
    ui.backdrop(),
    ui.card {
      title = "misteryman", close = "关闭", gap = 14,
      ui.amount { icon = "clock", control = "倒计时", text = "00:00", font_size = 44 },
      ui.node { name = "Claimed", h = 110, ui.bar { control = "已经完成的任务", max = TASKS, w = 740, x = -24, h = 44, each(TASKS, claimed_mark) } },
      each(TASKS, task_row),
    },
  },
  traders.pet_reward({ name = "Reward", list = "不同界面" }, "关闭界面"),
}
