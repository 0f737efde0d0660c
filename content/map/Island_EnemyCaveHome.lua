-- The lair of an island at home.
local site, ui, harbour = import "kit/site", import "kit/panel", import "kit/harbour"

return object "Island_EnemyCaveHome" {
  BuildingMonsterbirthHome {
    ["出生点"] = ref "Spawn", ["碰撞盒"] = ref "Offer", ["有怪物"] = ref "Guarded", ["击杀完成"] = ref "Taken",
    ["击杀进度"] = ref "Count", ["触发碰撞"] = ref "Islands",
  },
  site.part("Lair", "models/battle/lair", { position = { 0, 0, 0.5 }, site.walls { 3.1, 2.5, 2.6 } }),
  object "Spawn" { position = { 0, 0, -1.8 } },
  harbour.ring("Offer", { 0, 0, -2.1 }, "pickaxe", { active = false }),
  ui.world_canvas {
    name = "Guarded", position = { 0, 3, 0.7 },
    ui.bubble {
      w = 240,
      ui.icon { icon = "skull", size = 76, at = "left", x = 16, y = 4 },
      ui.label { name = "Count", style = "value", text = "3/3", font_size = 56, x = 38, y = 4, w = 130, wrap = false },
    },
  },
  ui.world_canvas {
    name = "Taken", position = { 0, 3, 0.7 }, active = false,
    ui.bubble { w = 130, ui.icon { icon = "check", size = 80, y = 4 } },
  },
  object "Islands" { import("kit/world/zones").outposts() },
}
