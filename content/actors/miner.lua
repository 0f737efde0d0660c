local actor, ui, figure = import "kit/actor", import "kit/panel", import "kit/shapes/figure"

local function tip_zone(name, radius)
  return object(name) { active = false, ui.mark(name), SphereCollider { trigger = true, center = { 0, 0.8, 0 }, radius = radius } }
end

-- The game hangs the stacks under "rig:Hips" with a quarter turn, which the mount undoes.
local bag = object "Body_Idle03" {
  position = { 0, figure.hips + 0.1, -0.32 }, scale = 1.15,
  MeshRenderer { mesh = "models/props/carrier" },
  object "rig:Hips" { position = { 0, -0.008, -0.22 }, rotation = { -90, 0, 0 }, scale = 0.48 },
}

local miner = actor.body {
  name = "Miner", bar = false,
  figure = { model = "models/people/miner" },
  tree = { tree = "trees/miner" },
  actor.legs { stop_distance = 0.4 },
  LocalAvoidance { radius = 0.5 },
  bag, tip_zone("远距离提示", 1.4), tip_zone("近距离提示", 0.6),
}
return with(miner, { rotation = { 0, 180, 0 } }) -- He waits with his face to the camera.
