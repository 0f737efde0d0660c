local site, traders = import "kit/site", import "kit/traders"

return object "IslandHealer" {
  BuildingTreatmentsForIsland { ["圈"] = ref "Sales", ["对话框碰撞"] = ref "Talk", ["对话框父节点"] = ref "Speech" },
  traders.person "healer",
  site.walls { 0.8, 1.5, 0.8 },
  site.part("Wares", "models/items/chest", { position = { 1.2, 0, 0.1 }, rotation = { 0, 20, 0 } }),
  site.part("Potion", "models/items/bottle", { position = { -0.85, 0, -0.1 }, scale = 0.8 }),
  traders.zone("Sales", { 0, 0.75, -1.5 }, { 1.6, 1.5, 0.9 }, { site.ring("Ring", { 0, 0, -1.5 }) }),
  traders.zone("Talk", { 0, 1, -0.5 }, { 6, 2, 6 }),
  object "Speech" { position = { 0, 2, 0.2 } },
}
