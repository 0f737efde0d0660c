-- Footsteps on grass: four steps, no two quite alike.
local sound = import "kit/sound"

local pace = 0.29

return {
  length = 4 * pace, loop = true, loudness = -28,
  voices = {
    sound.drum { attack = 0.006, decay = 0.028, sweep = 1.5, notes = sound.run(0.02, pace, 0.05, { 135, 115, 142, 120 }) },
    sound.noise {
      gain = 0.3, attack = 0.012, decay = 0.035, notes = sound.run(0.02, pace, 0.06, { 1250, 950, 1400, 1020 }),
    },
  },
}
