-- Every kind of monster in a lair. It strolls unless `run` is set, and with `shoots` it draws a bow instead of swinging.
local rig = import "kit/rig"
local base = rig.controller(rig.clips.swing, rig.clips.swing_walking)

local MOVING, STILL = { "Speed", ">", 0.1 }, { "Speed", "<", 0.1 }

return with(base, {
  parameters = with(base.parameters, { shoots = false }),
  states = with(base.states, {
    stroll = { clip = rig.clips.walk, speed = 0.55 },
    shoot = { clip = rig.clips.shoot, speed_parameter = "attackSpeed" },
  }),
  transitions = with({
    { from = { "idle", "walk" }, to = "shoot", when = { { "attack", true }, { "shoots", true }, { "isDead", false } }, fade = 0.05 },
    { from = "shoot", to = "idle", when = { { "attack", false } }, exit_time = 0.85, fade = 0.08 },
    { from = { "idle", "walk" }, to = "stroll", when = { MOVING, { "run", false }, { "isDead", false } }, fade = 0.15 },
    { from = "stroll", to = "walk", when = { { "run", true } }, fade = 0.1 },
    { from = "stroll", to = "idle", when = { STILL }, fade = 0.15 },
  }, base.transitions),
})
