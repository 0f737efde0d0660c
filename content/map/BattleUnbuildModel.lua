-- An empty plot of a battle map.
local site = import "kit/site"

return object "BattleUnbuildModel" {
  BuildingBattleUnbuild {},
  SphereCollider { trigger = true, radius = 1.2, center = { 0, 0.6, 0 } },
  site.part("Plot", "models/battle/plot"),
  object "Plus" {
    position = { 0, 0.9, 0 },
    Sprite { picture = "pictures/icons/plus", size = 0.9, faces_camera = true },
    Animator { controller = "animator/props/bob" },
  },
}
