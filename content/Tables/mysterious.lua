-- The id is the kind of task, so it comes again in each world.
local sheets, economy = import "kit/table", import "kit/economy"

local TASKS = {
  { "rocks", target = 25, gems = 3, weight = 20 }, { "drill", target = 150, gems = 4, weight = 8 },
  { "weapon", target = 1, gems = 4, weight = 12 }, { "mine", target = 2, gems = 3, weight = 12 },
  { "battle", target = 1, gems = 4, weight = 12 }, { "kills", target = 12, gems = 4, weight = 12 },
  { "dive", target = 1, gems = 4, weight = 8 }, { "video", target = 2, gems = 5, weight = 8 },
  { "gems", target = 10, gems = 4, weight = 8 },
}

return sheets.sheet("Tasks", "id worldId tabNum probability txt gem",
  sheets.grid(economy.worlds, #TASKS, function(world, kind)
    local task = TASKS[kind]
    return { id = kind, worldId = world, tabNum = task.target, probability = task.weight, txt = "task_" .. task[1], gem = task.gems + world - 1 }
  end))
