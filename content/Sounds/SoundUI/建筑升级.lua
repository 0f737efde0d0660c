-- A building is upgraded: two hammer knocks and a small fanfare.
local sound = import "kit/sound"

return {
  length = 1.4, loudness = -19, room = 0.25,
  voices = {
    sound.woodblock { gain = 1.6, noise = 0.4, notes = sound.run(0, 0.11, 0.04, { 420, 470 }) },
    sound.horn { gain = 0.5, notes = sound.run(0.22, 0.08, 0.06, { "G4", "C5", "E5" }) },
    sound.horn { gain = 0.35, decay = 0.45, release = 0.2, notes = sound.run(0.46, 0, 0.35, { "C5", "E5", "G5" }) },
    sound.bell { gain = 0.25, notes = sound.run(0.46, 0.07, 0.2, { "C6", "E6", "G6", "C7" }) },
  },
}
