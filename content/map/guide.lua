-- The guides of the first world. Each follows the player, and has a marker that bobs above a target.
local function bob(low, high)
  return { loop = true, tracks = { { path = "Arrow", property = "position.y", ease = "in_out_sine", keys = { { 0, high }, { 0.4, low }, { 0.8, high } } } } }
end

local drop_in = { tracks = {
  { path = "Arrow", property = "scale", relative = true, keys = { { 0, 0 }, { 0.3, 1, "out_back" } } },
  { path = "Arrow", property = "position.y", keys = { { 0, 1.2 }, { 0.3, 0.3, "out_quad" } } },
} }

local motions = {
  states = { MoveY = bob(-0.3, 0.3), MoveY1 = drop_in },
  transitions = { { from = "MoveY1", to = "MoveY", exit_time = 1 } },
}

local function guide(name, behaviour)
  return object(name) {
    with(behaviour, { mTowerObj = ref "Pivot", mTowerObj1 = ref "Marker", v3pos = ref "Rest" }),
    object "Pivot" { object "Rest" { position = { 0, 0.3, 2.4 }, rotation = { -90, 0, 0 } } },
    object "Marker" {
      active = false, Animator { controller = motions },
      object "Arrow" { scale = 1.3, MeshRenderer { mesh = "models/items/arrow", shadows = "none" } },
    },
  }
end

return object "Guides" {
  guide("SiteGuide", RoadNewHandTwo { ["箭头动画"] = ref "Marker" }),
  guide("FirstSteps", component "newHand" { Animators = ref "Marker" }),
}
