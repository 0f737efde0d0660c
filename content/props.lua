-- The pickups of the "model" table.
local actor, pickup = import "kit/actor", import "kit/pickup"

return {
  super_drill = pickup.prop("SuperDrill", "#FFB45A",
    pickup.part("models/vehicles/drill_super_roller", { position = { 0, 0.6, 0 }, rotation = { 0, 0, 20 }, scale = 0.55 })),
  forged_weapon = object "ForgedWeapon" {
    BoxCollider { trigger = true, center = { 0, 0.6, 0 }, size = { 1.4, 1.6, 1.4 } },
    object "model" {
      position = { 0, 0.3, 0 },
      Animator { controller = "animator/props/bob" },
      object "weaponGun" { position = { -0.25, 0.1, 0 }, rotation = { 30, 90, 30 }, scale = 1.3, actor.looks(actor.player_looks) },
    },
    pickup.shine("#FFE98A", 0.9),
  },
}
