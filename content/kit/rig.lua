-- The skeleton that every person and monster shares, with its clips and controllers. See docs/models.md.
local figure = import "kit/shapes/figure"
local rig = {}

local HIPS, BODY = "Hips", "Hips/Body"
local ARM_L, ARM_R, LEG_L, LEG_R = BODY .. "/ArmL", BODY .. "/ArmR", HIPS .. "/LegL", HIPS .. "/LegR"
local HAND = ARM_R .. "/武器节点" -- The weapon mount.

-- One track of offsets from the standing pose; optional, because a slime has no limbs.
local function track(path, property, keys)
  return { path = path, property = property, keys = keys, relative = true, optional = true, ease = "in_out_sine" }
end

local function sway(path, property, length, from, to) return track(path, property, { { 0, from }, { length / 2, to }, { length, from } }) end
local function hold(path, property, value) return track(path, property, { { 0, value } }) end

local function bounce(path, length, height)
  return track(path, "position.y", { { 0, 0 }, { length / 4, height }, { length / 2, 0 }, { length * 0.75, height }, { length, 0 } })
end

local function stride(length)
  return { sway(LEG_L, "rotation.x", length, -48, 48), sway(LEG_R, "rotation.x", length, 48, -48), bounce(HIPS, length, 0.09) }
end

local function clip(settings, ...)
  settings.tracks = {}
  for _, tracks in ipairs { ... } do table.move(tracks, 1, #tracks, #settings.tracks + 1, settings.tracks) end
  return settings
end

local STEP, SWING = 0.5, 0.5 -- Seconds.

local function swing(legs)
  local function keys(raised, struck) return { { 0, 0 }, { 0.15, raised }, { 0.25, struck, "in_quad" }, { 0.34, struck }, { SWING, 0 } } end
  return clip({ length = SWING, loop = true, events = { { 0.2, "attack" }, { 0.34, "end" } } }, {
    track(ARM_R, "rotation.x", keys(-150, -55)), track(HAND, "rotation.x", keys(70, 116)), track(ARM_L, "rotation.x", keys(-45, 35)),
    track(BODY, "rotation.y", keys(32, -34)), track(BODY, "rotation.x", keys(-12, 18)),
  }, legs)
end

local function draw(aimed) return { { 0, 0 }, { 0.2, aimed }, { 0.62, aimed }, { 0.8, 0 } } end

rig.clips = {
  idle = clip({ length = 1.8, loop = true }, {
    sway(BODY, "scale", 1.8, { 1, 1, 1 }, { 0.985, 1.04, 0.985 }), sway(ARM_L, "rotation.z", 1.8, 0, -7), sway(ARM_R, "rotation.z", 1.8, 0, 7),
  }),
  walk = clip({ length = STEP, loop = true }, stride(STEP), {
    sway(ARM_L, "rotation.x", STEP, 45, -45), sway(ARM_R, "rotation.x", STEP, -35, 15),
    sway(BODY, "rotation.z", STEP, -4, 4), hold(BODY, "rotation.x", 8),
  }),
  swing = swing { track(HIPS, "position.z", { { 0, 0 }, { 0.15, -0.05 }, { 0.25, 0.14 }, { SWING, 0 } }) },
  swing_walking = swing(stride(SWING)),
  shoot = clip({ length = 0.8, loop = true, events = { { 0.45, "attack" }, { 0.6, "end" } } }, {
    track(ARM_R, "rotation.x", draw(-85)), track(HAND, "rotation", draw { 57, 0, 100 }), track(BODY, "rotation.y", draw(-22)),
    track(ARM_L, "rotation.x", { { 0, 0 }, { 0.2, -85 }, { 0.43, -40 }, { 0.5, 10 }, { 0.8, 0 } }),
  }),
  hit = clip({ length = 0.25 }, {
    track(BODY, "rotation.x", { { 0, 0 }, { 0.06, -22 }, { 0.25, 0 } }),
    track(BODY, "scale", { { 0, 1 }, { 0.06, { 1.14, 0.86, 1.14 } }, { 0.25, 1 } }),
  }),
  die = clip({ length = 0.6 }, {
    track(HIPS, "rotation.x", { { 0, 0 }, { 0.55, -88, "out_bounce" } }),
    track(HIPS, "position.y", { { 0, 0 }, { 0.14, 0.4, "out_quad" }, { 0.36, -0.04, "in_quad" } }),
    track(ARM_L, "rotation.z", { { 0, 0 }, { 0.3, -70 } }), track(ARM_R, "rotation.z", { { 0, 0 }, { 0.3, 70 } }),
    track(LEG_L, "rotation.z", { { 0, 0 }, { 0.3, -20 } }), track(LEG_R, "rotation.z", { { 0, 0 }, { 0.3, 20 } }),
  }),
  cheer = clip({ length = 0.55, loop = true }, {
    track(HIPS, "position.y", { { 0, 0 }, { 0.24, 0.42, "out_quad" }, { 0.48, 0, "in_quad" } }),
    sway(ARM_L, "rotation.z", 0.55, -85, -120), sway(ARM_R, "rotation.x", 0.55, -120, -160), hold(HAND, "rotation.x", 110),
    sway(BODY, "scale", 0.55, { 1.06, 0.92, 1.06 }, { 0.97, 1.05, 0.97 }),
  }),
  drive = clip({ length = 0.24, loop = true }, {
    hold(LEG_L, "rotation.x", -80), hold(LEG_R, "rotation.x", -80), hold(ARM_L, "rotation.x", -65), hold(ARM_R, "rotation.x", -65),
    sway(HIPS, "position.y", 0.24, -0.2, -0.18),
  }),
}

local MOVING, STILL = { "Speed", ">", 0.1 }, { "Speed", "<", 0.1 }

-- A blow is always carried through, so that its "end" event comes and the weapon stops hurting.
function rig.controller(attack, attack_walking)
  local clips, free, attacking = rig.clips, { "idle", "walk" }, { "attack", "attack_walking" }
  return {
    parameters = { Speed = 0, attackSpeed = 1, attack = false, isDead = false, win = false, drive = false, run = false, hit = "trigger" },
    initial = "idle",
    states = {
      idle = clips.idle, walk = clips.walk, hit = clips.hit, die = clips.die, cheer = clips.cheer, drive = clips.drive,
      attack = { clip = attack, speed_parameter = "attackSpeed" },
      attack_walking = { clip = attack_walking or attack, speed_parameter = "attackSpeed" },
    },
    transitions = {
      { to = "die", when = { { "isDead", true } }, fade = 0.05 },
      { from = "die", to = "idle", when = { { "isDead", false } }, fade = 0.2 },
      { from = free, to = "drive", when = { { "drive", true } }, fade = 0.1 },
      { from = "drive", to = "idle", when = { { "drive", false } }, fade = 0.1 },
      { from = free, to = "cheer", when = { { "win", true } }, fade = 0.1 },
      { from = "cheer", to = "idle", when = { { "win", false } }, fade = 0.15 },
      { from = free, to = "attack_walking", when = { { "attack", true }, MOVING }, fade = 0.05 },
      { from = free, to = "attack", when = { { "attack", true } }, fade = 0.05 },
      { from = attacking, to = "idle", when = { { "attack", false } }, exit_time = 0.85, fade = 0.08 },
      { from = attacking, to = "idle", when = { { "win", true } }, exit_time = 0.85, fade = 0.08 },
      { from = attacking, to = "idle", when = { { "drive", true } }, exit_time = 0.85, fade = 0.08 },
      { from = "attack", to = "attack_walking", when = { MOVING }, exit_time = 1, fade = 0.05 },
      { from = "attack_walking", to = "attack", when = { STILL }, exit_time = 1, fade = 0.05 },
      { from = free, to = "hit", when = { { "hit" } }, fade = 0.03 },
      { from = "hit", to = "idle", exit_time = 1, fade = 0.05 },
      { from = "idle", to = "walk", when = { MOVING }, fade = 0.1 },
      { from = "walk", to = "idle", when = { STILL }, fade = 0.12 },
    },
  }
end

-- A pet hops along in one piece, as the child "Body" of its animator.
function rig.pet_controller()
  return {
    parameters = { Speed = 0 }, initial = "idle",
    states = {
      idle = clip({ length = 1.1, loop = true }, { sway("Body", "scale", 1.1, { 1, 1, 1 }, { 0.97, 1.07, 0.97 }), sway("Body", "rotation.z", 1.1, -3, 3) }),
      walk = clip({ length = 0.34, loop = true }, {
        track("Body", "position.y", { { 0, 0 }, { 0.17, 0.24, "out_quad" }, { 0.34, 0, "in_quad" } }),
        track("Body", "rotation.x", { { 0, 0 }, { 0.08, -14 }, { 0.26, 12 }, { 0.34, 0 } }),
      }),
    },
    transitions = { { from = "idle", to = "walk", when = { MOVING }, fade = 0.08 }, { from = "walk", to = "idle", when = { STILL }, fade = 0.12 } },
  }
end

local function mesh(path) return MeshRenderer { mesh = path } end

-- The animated figure, feet at its origin and facing +z.
--   model       "models/people/NAME" or "models/monsters/NAME"
--   name        of the object; "Rig" if left out
--   controller  "animator/person" if left out
--   hand, back, armour   what goes into each mount
--   hips        what it carries without twisting along with the body
--   limbs       false for a figure that is all body
--   scale, position, rotation
function rig.figure(look)
  local function limb(part) return look.limbs ~= false and mesh(look.model .. part) end
  local x, y = figure.shoulder[1], figure.shoulder[2] - figure.hips
  return object(look.name or "Rig") {
    scale = look.scale, position = look.position, rotation = look.rotation,
    Animator { controller = look.controller or "animator/person" },
    object "Hips" {
      position = { 0, figure.hips, 0 },
      object "Body" {
        mesh(look.model .. "_body"),
        object "ArmL" { position = { -x, y, 0 }, rotation = { 0, 0, -18 }, limb "_arm" },
        object "ArmR" {
          position = { x, y, 0 }, rotation = { 0, 0, 18 }, limb "_arm",
          object "武器节点" { position = { 0, -figure.hand, 0 }, rotation = { 28, 0, -42 }, look.hand },
        },
        object "Back" { position = { 0, 0.25, -0.24 }, look.back },
        object "Armour" { look.armour },
      },
      object "LegL" { position = { -figure.leg, 0, 0 }, limb "_leg" },
      object "LegR" { position = { figure.leg, 0, 0 }, limb "_leg" },
      look.hips,
    },
  }
end

-- "dog", "fox" or "dragon", facing +z.
function rig.pet(name)
  return object(name) { Animator { controller = "animator/pet" }, object "Body" { mesh("models/pets/" .. name) } }
end

return rig
