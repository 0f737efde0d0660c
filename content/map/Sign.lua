-- The way to the next battle.
local harbour = import "kit/harbour"

return object "Sign" {
  BuildingSign { Box = ref "Ring", ["关卡"] = ref "Level", target = ref "Entries" },
  harbour.ring("Ring", { 0, 0, -1.5 }, "sword"),
  harbour.level_board { 0, 0, 0.3 },
  object "Entries" { position = { 0, 2.2, 0.5 } },
}
