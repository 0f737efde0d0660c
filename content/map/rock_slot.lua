local rocks = import "kit/rocks"

return object "rock_slot" {
  BuildingRockParent { ["矿石"] = ref "StandIn" },
  rocks.bed(0.85),
  object "StandIn" { MeshRenderer { mesh = "models/rocks/grade1" } },
}
