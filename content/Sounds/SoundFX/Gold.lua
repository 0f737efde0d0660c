-- A coin.
local sound = import "kit/sound"

return {
  length = 0.55, loudness = -22, room = 0.15,
  voices = {
    sound.bell { decay = 0.04, gain = 0.7, notes = { { 0, 0.05, "G6" } } },
    sound.bell { decay = 0.11, notes = { { 0.045, 0.2, "D7", 0.6 }, { 0.045, 0.2, "A6", 0.7 } } },
  },
}
