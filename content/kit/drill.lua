-- The drill, for `kit/block_field`, which adds the bays and the fence that it refers to.
local c, site = import "kit/palette", import "kit/site"
local part = site.part

local LIFT = 0.378 -- The game keeps the drill's origin this far above the ground.
local BED = { 0, 1.3, -1.12 }

local function shake(path, property, seconds, to)
  return { loop = true, tracks = { { path = path, property = property, relative = true, keys = { { 0, 0 }, { seconds / 2, to }, { seconds, 0 } } } } }
end

local function switch(from, to, parameter)
  return { from = from, to = to, when = { { parameter, true } } }, { from = to, to = from, when = { { parameter, false } } }
end

local function debris(name, rate)
  return object(name) {
    active = false, position = { 0, 0, 0.3 },
    Particles {
      rate = rate, shape = "cone", radius = 1, angle = 45, speed = { 4, 7 }, gravity = 20, lifetime = { 0.35, 0.6 }, size = { 0.4, 0.8 },
      spin = { -400, 400 }, size_over_life = { { 0.7, 1 }, { 1, 0 } }, mesh = "models/items/chunk", colors = { "#B4BED6", "#D9B98A", "#8F9AB8" },
    },
  }
end

local function shows(clip, path)
  return with(clip, { tracks = with(clip.tracks, { { path = path, property = "active", keys = { { 0, true } } } }) })
end

local engine = {
  parameters = { fensui = false }, initial = "idle",
  states = { idle = shake("Ground/Body", "position.y", 0.2, 0.015), smash = shake("Ground/Body", "rotation", 0.1, { -2.5, 0, 1.5 }) },
  transitions = { switch("idle", "smash", "fensui") },
}

local rolling = {
  parameters = { Hit = false, wudi = false }, initial = "free",
  states = {
    free = shake("Axle", "position.y", 0.4, 0.02),
    biting = shows(shake("Axle", "position.y", 0.08, 0.09), "Chips"),
    super = shows(shake("Axle", "position.y", 0.08, 0.05), "Sparks"),
  },
  transitions = {
    { to = "super", when = { { "wudi", true } } }, { from = "super", to = "free", when = { { "wudi", false } } },
    switch("free", "biting", "Hit"),
  },
}

local turning = {
  parameters = { Speed = 0 }, initial = "roll",
  states = { roll = { speed_parameter = "Speed", clip = { loop = true, tracks = { { property = "rotation.x", keys = { { 0, 0 }, { 0.5, 360 } } } } } } },
}

local function wheel(i)
  local position = { i % 2 == 0 and 0.85 or -0.85, 0.42, i <= 2 and 0.7 or -0.7 }
  return part("Wheel" .. i, "models/vehicles/drill_wheel", { position = position, Animator { controller = turning } })
end

local roller = object "Roller" {
  position = { 0, 0.55, 1.85 }, Animator { controller = rolling },
  -- `RotateObj` turns about z, so the axle lies across.
  object "Axle" { rotation = { 0, -90, 0 }, object "Spin" {
    RotateObj {},
    part("Plain", "models/vehicles/drill_roller", { rotation = { 0, 90, 0 } }),
    part("Super", "models/vehicles/drill_super_roller", { rotation = { 0, 90, 0 }, active = false }),
  } },
  debris("Chips", 45),
  object "Sparks" { active = false, Particles {
    rate = 26, shape = "cone", radius = 1.1, angle = 50, speed = { 3, 5 }, gravity = 10, lifetime = 0.5, size = { 0.25, 0.45 },
    size_over_life = { { 0.6, 1 }, { 1, 0 } }, picture = "pictures/icons/star",
  } },
}

local bag = object "Bag" {
  position = BED, BuildingBlockBag {},
  each(36, function(i)
    local column, row = (i - 1) % 6, (i - 1) // 6
    return object("Slot" .. i) { position = { (column - 2.5) * 0.25, 0, (row - 2.5) * 0.16 }, rotation = { 0, i * 67, 0 } }
  end),
}

local function stone(look)
  return object "Stone" {
    BuildingBlockStone {}, SphereCollider { trigger = true, center = { 0, 0.3, 0 }, radius = 0.4 },
    object "Look" { position = { 0, 0.15, 0 }, scale = 1.6, MeshRenderer { mesh = "models/items/chunk", material = c.mix(look.crystal, look.stone, 0.15) } },
  }
end

local function zone(name, center, size, options)
  return object(with({ name = name, BoxCollider { trigger = true, center = center, size = size } }, options))
end

local STEP = { -2.1, 0, -0.4 } -- Where the player boards. He alights clear of it, on the other side.

return function(x, ground, z)
  return object "Drill" {
    position = { x, ground + LIFT, z }, layer = "Vehicle",
    BuildingVehicle {
      ["上车碰撞"] = ref "Boarding", ["下车碰撞父节点"] = ref "Bays", ["上车点"] = ref "Seat", ["下车点"] = ref "Alighting",
      ["武器节点"] = ref "Rack", ["宠物节点"] = ref "PetSeat", ["角色阻碍"] = ref "Walls",
      ["滚轮碰撞"] = ref "Teeth", ["滚轮材质"] = ref "Roller", ["滚轮旋转物体"] = ref "Spin",
      ["滚轮齿轮"] = ref "Spin/Plain", ["超级滚轮齿轮"] = ref "Spin/Super",
      ["收集石头"] = ref "Scoop", ["路径高点"] = ref "Peak", ["路径点"] = object "FlightPoint" {},
      ["车轮"] = each(4, function(i) return ref("Wheel" .. i) end),
      ["上车物件激活"] = { ref "Teeth", ref "Scoop", ref "Smoke", ref "Fence" },
      CameraFollower = ref "Ahead", moneyTemplates = each(c.grades, stone),
    },
    CharacterController { center = { 0, 1 - LIFT, 0 }, radius = 1, height = 2, step_height = 0.1, ignores = { "Block" } },
    Animator { controller = engine },
    object "Ground" {
      position = { 0, -LIFT, 0 }, layer = "Default",
      zone("Boarding", { 0, 0.75, 0 }, { 1.2, 1.5, 1.2 }, {
        position = STEP, site.ring("Ring", { 0, 0, 0 }, { scale = 0.8 }),
        object "Sign" { position = { 0, 1, 0 }, object "Icon" {
          Sprite { picture = "pictures/icons/drill", size = 1, faces_camera = true }, Animator { controller = "animator/props/bob" },
        } },
      }),
      object "Alighting" { position = { 2.1, 0, -0.4 } },
      part("Body", "models/vehicles/drill", {
        object "Seat" { position = { 0, 0.85, -0.15 } },
        object "Rack" { position = { -0.72, 0.85, -0.3 }, rotation = { 0, 0, 15 } },
        object "PetSeat" { position = { 0, 0.55, 0.68 } },
        bag, import("kit/effects").smoke { position = { 0.56, 1.55, 0.3 } },
      }),
      each(4, wheel), roller,
      site.walls({ 2.2, 1.5, 3.4 }, 0.5),
      zone("Teeth", { 0, 0.5, 1.3 }, { 2.6, 1, 1.8 }, { tag = "FrontOfVehicle" }),
      zone("Scoop", { 0, 0.5, 1 }, { 4.4, 2, 4.4 }),
      object "Peak" { position = { 0, 5, 0.5 } },
      object "Ahead" { position = { 0, 0, 1.5 } },
    },
  }
end
