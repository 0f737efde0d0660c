local site, effects, traders = import "kit/site", import "kit/effects", import "kit/traders"
local m, c, rig = import "kit/model", import "kit/palette", import "kit/rig"

local hammer = m.group { m.prism { 0.04, 0.6, c.wood }, m.box { 0.2, 0.2, 0.36, c.iron, bevel = 0.03, at = { 0, 0.5, 0 } } }
local at_work = { initial = "Hammer", states = { Hammer = { clip = rig.clips.swing, speed = 0.4 } } }

local sparks = Particles {
  duration = 1.25, loop = true, bursts = { { 0.62, 7 } }, shape = "dome", radius = 0.1, speed = { 2, 3.5 }, gravity = 9,
  lifetime = { 0.25, 0.45 }, size = { 0.12, 0.2 }, colors = { "#FFE066", "#FF9A3D" },
}

return site.building {
  BuildingWeapon { SpecialEffects = ref "Forge", Body_IdleObj = ref "Smith", ["感叹号"] = ref "Exclamation" },
  row = "smithy", model_field = "Weapon", ring = { -0.17, 0, -2.3 },
  model = {
    site.part("Smithy", "models/buildings/smithy"), site.walls({ 3.2, 2.5, 2.6 }, -0.1), site.exclamation { -0.55, 3.3, 0.3 },
    object "Forge" {
      active = false,
      effects.smoke { position = { 1.05, 3.3, 0.1 } }, object "Sparks" { position = { 0, 0.75, -1.2 }, sparks },
    },
  },
  object "Smith" {
    position = { 0.05, 0, -1.2 }, scale = 0,
    object "Model" {
      traders.person("smith", {
        position = { -0.95, 0, 0 }, rotation = { 0, 110, 0 }, controller = at_work,
        hand = object "Hammer" { MeshRenderer { mesh = hammer } },
      }),
      -- New weapons jump off the anvil in this direction, to land beside the ring.
      object "Body_Idle03" { rotation = { 0, 125, 0 } },
    },
  },
}
