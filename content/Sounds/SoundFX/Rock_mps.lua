-- One chunk is poured. Short and quiet, since it repeats up to twenty times a second.
local sound = import "kit/sound"

return {
  length = 0.12, loudness = -24,
  voices = {
    sound.woodblock { sweep = 0.7, sweep_time = 0.012, notes = { { 0, 0.04, "E5" } } },
    sound.noise { gain = 0.25, decay = 0.012, notes = { { 0, 0.02, 1900 } } },
  },
}
