-- An enemy is hit: a soft thwack.
local sound = import "kit/sound"

return {
  length = 0.24,
  voices = {
    sound.drum { sweep = 3, sweep_time = 0.025, decay = 0.055, notes = { { 0, 0.1, 150 } } },
    sound.noise { gain = 0.7, sweep = 2.5, sweep_time = 0.02, decay = 0.028, notes = { { 0, 0.06, 900 } } },
  },
}
