local actor, ui = import "kit/actor", import "kit/panel"

local function suit(number)
  return object("Suit" .. number) { active = false, MeshRenderer { mesh = "models/armour/suit" .. number }, ui.mark(nil, "盔甲") }
end

-- The backpack hangs its stacks under "Load".
local backpack = object "Backpack" {
  position = { 0, 0.1, -0.32 }, scale = 1.15,
  GameInTheOre { mParent = ref "Load", kong = ref "Top", GetGoldEff = ref "GoldGain" },
  MeshRenderer { mesh = "models/props/carrier" },
  object "Load" { position = { 0, 0.04, -0.12 }, scale = 0.48, StackSway {} },
  object "Top" { position = { 0, 0.8, -0.1 } },
  object "GoldGain" {
    active = false, position = { 0, 0.9, 0.2 },
    Particles {
      burst = 6, shape = "dome", radius = 0.3, speed = { 2, 3.5 }, gravity = 6, lifetime = { 0.35, 0.55 }, size = { 0.25, 0.4 },
      spin = { -200, 200 }, size_over_life = { { 0, 1 }, { 0.7, 0.9 }, { 1, 0 } }, picture = "pictures/icons/star",
    },
  },
}

return actor.body {
  name = "Player", tag = "Player",
  figure = { model = "models/people/player", armour = each(20, suit), hips = backpack },
  tree = { tree = "trees/player", every_step = true },
  bar = { position = { 0, 2.3, 0 } },
  LocalAvoidance { radius = 0.5, stands_firm = true },
  object "PetPlace" { position = { -1.1, 0, -0.7 }, ui.mark "宠物点" },
  object "ShockWave" { active = false, tag = "Weapon1", WeaponAgent {}, ui.mark "地图冲击波" },
}
