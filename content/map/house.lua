local site, effects, ui = import "kit/site", import "kit/effects", import "kit/panel"

local function look(number, index)
  return site.part("Look" .. index, "models/house/look" .. number, { active = index == 1, ui.mark(nil, "主屋") })
end

return site.building {
  BuildingHome { ["感叹号"] = ref "Exclamation", ["触发碰撞"] = ref "IslandBounds" },
  row = "house", model_field = "house", ring = { 0, 0, -2 },
  model = { each({ 2, 5, 7 }, look), site.walls({ 3.3, 2.5, 2.1 }, 0.15), site.exclamation { 0, 4.9, 0 } },
  effects.level_up { ui.mark "升级特效" },
  object "IslandBounds" { import("kit/world/zones").homes() }, -- Leaving this box is leaving the home island.
}
