-- The quake: a boom, a long rumble and tumbling stones.
local sound = import "kit/sound"

local stones = {}
for i = 1, 18 do
  stones[i] = { 0.1 + i * 0.11 + (i * 7 % 5) * 0.015, 0.05, 380 + i * 137 % 520, 1 - i / 20 }
end

return {
  length = 3, loudness = -17, room = 0.25,
  voices = {
    sound.drum { gain = 1.5, sweep_time = 0.07, decay = 0.35, notes = { { 0, 1.2, 58 } } },
    sound.noise { attack = 0.04, decay = 1.5, release = 1.2, notes = { { 0, 1.6, 75 }, { 0, 1.4, 210, 0.6 } } },
    sound.noise { gain = 0.4, noise_width = 0.35, notes = stones },
  },
}
