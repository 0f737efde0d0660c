-- A purchase went through: three bright notes up.
local sound = import "kit/sound"

return {
  length = 0.9, room = 0.25,
  voices = {
    sound.marimba { decay = 0.16, notes = sound.run(0, 0.07, 0.2, { "G5", "C6", "E6" }) },
    sound.bell { gain = 0.6, notes = { { 0.21, 0.3, "G6" } } },
  },
}
