-- An empty plot, until the collector opens his museum on it.
local site, traders, ui = import "kit/site", import "kit/traders", import "kit/panel"

return ui.named(object "collector" {
  BuildingCollector {
    ["人物"] = ref "Resident", ["感叹号"] = ref "Exclamation", ["对话碰撞"] = ref "Talk", ["对话框父节点"] = ref "Speech",
    ["最终位置"] = ref "Album", Circle = ref "Plot",
  },
  site.part("Plot", "models/buildings/site", { site.part("Chest", "models/items/chest", { rotation = { 0, -20, 0 } }) }),
  object "Resident" {
    active = false,
    traders.zone("Album", { 0, 0.75, -1.7 }, { 1.4, 1.5, 0.7 }, { site.ring("Ring", { 0, 0, -1.8 }) }),
    object "Building" {
      position = { 0, 0, 0.7 },
      site.part("Museum", "models/buildings/museum"), site.walls { 3.3, 2.5, 2.8 },
    },
    object "Keeper" {
      position = { 1.7, 0, -1.3 },
      traders.person "collector", site.walls { 0.6, 1.5, 0.6 },
      with(site.exclamation { 0, 2.9, 0 }, { ui.mark "Mark" }),
    },
    traders.zone("Talk", { 0.8, 1, -1 }, { 6, 2, 4.4 }),
    object "Speech" { position = { 1.7, 3.9, -1.3 } },
  },
})
