-- Healing: a warm swell with sparkles.
local sound = import "kit/sound"

return {
  length = 1.1, room = 0.35,
  voices = {
    sound.flute {
      sweep = 0.75, sweep_time = 0.05, decay = 0.3, release = 0.25, notes = sound.run(0, 0.06, 0.3, { "C5", "G5" }),
    },
    sound.bell { gain = 0.4, decay = 0.12, notes = sound.run(0.1, 0.06, 0.15, { "C6", "D6", "E6", "G6", "A6" }) },
  },
}
