-- Button click: a round little pop.
local sound = import "kit/sound"

return {
  length = 0.13, loudness = -22,
  voices = {
    sound.tone { sweep = 0.5, sweep_time = 0.014, decay = 0.03, notes = { { 0, 0.08, "A5" } } },
    sound.woodblock { gain = 0.3, notes = { { 0, 0.02, "E6" } } },
  },
}
