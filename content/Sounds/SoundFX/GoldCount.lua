-- Coins land on the counter.
local sound = import "kit/sound"

return {
  length = 0.4, loudness = -23, room = 0.12,
  voices = { sound.bell { decay = 0.045, notes = sound.run(0, 0.035, 0.06, { "E6", "A6", "G6", "C7" }) } },
}
