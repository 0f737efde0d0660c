-- A wharf that is walked onto from the south.
local ground, land = import "kit/world/ground", import "kit/shapes/land"

return object "FisherDock" {
  BuildingWharf {},
  object "Model" { position = { 0, 0.02, 0 }, MeshRenderer { mesh = "models/buildings/wharf" } },
  ground.floor(land.size, land.size),
  ground.walls { North = true, West = true, East = true },
}
