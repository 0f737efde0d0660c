-- Things that lie on the ground for the player to take.
local pickup = {}

-- A halo and twinkles, for something that floats `height` above its pivot.
function pickup.shine(color, height)
  return object "Shine" {
    position = { 0, height, 0 },
    object "Halo" { position = { 0, -0.3, 0.45 }, Sprite { picture = "pictures/ui/glow", size = 2.6, faces_camera = true, color = color } },
    Particles {
      rate = 5, radius = 0.75, speed = 0.3, gravity = -1, lifetime = 0.8, size = { 0.2, 0.32 }, spin = { -120, 120 },
      size_over_life = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } }, picture = "pictures/icons/star",
    },
  }
end

-- A prop for `PropsToDropMove`. Its landing point may lie a little under the ground, so it floats well above that.
function pickup.prop(name, color, look)
  return object(name) {
    active = false,
    SphereCollider { trigger = true, center = { 0, 0.7, 0 }, radius = 0.8 },
    object "Float" { position = { 0, 0.35, 0 }, Animator { controller = "animator/props/bob" }, look },
    pickup.shine(color, 0.9),
  }
end

function pickup.part(mesh, options) return object(with({ name = "Look", MeshRenderer { mesh = mesh } }, options)) end

return pickup
