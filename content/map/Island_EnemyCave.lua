-- A spawn point of a battle map.
local site, harbour = import "kit/site", import "kit/harbour"

return object "Island_EnemyCave" {
  BuildingMonsterbirth { ["出生点"] = ref "Spawn", ["碰撞盒"] = ref "Challenge" },
  site.part("Portal", "models/battle/portal", { scale = 1.2 }),
  object "Spawn" {},
  object "Sparks" {
    Particles {
      rate = 7, shape = "ring", radius = 0.9, speed = 0.1, gravity = -1.6, lifetime = { 1, 1.5 }, size = { 0.2, 0.4 },
      size_over_life = { { 0, 0.3 }, { 0.3, 1 }, { 1, 0 } }, colors = { "#C55CF0", "#F3C4FF" },
    },
  },
  harbour.ring("Challenge", { 0, 0, -2.5 }, "sword"),
}
