-- A deserted stall on an outer island.
local site = import "kit/site"

return object "jianzhu" {
  BuildingMysteriousForIsland {},
  site.part("Model", "models/buildings/stall"),
  site.walls { 3, 2.5, 2.2 },
}
