-- Where raiders come up onto the home island.
local site = import "kit/site"

return object "home_raid" {
  BuildingHomeMonster {},
  SphereCollider { trigger = true, radius = 1.3 },
  site.part("Portal", "models/battle/portal"),
}
