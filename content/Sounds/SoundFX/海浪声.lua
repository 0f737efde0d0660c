-- The sea: a steady wash, and waves that break to the left and the right.
local sound = import "kit/sound"

local function waves(pan, starts)
  local notes = {}
  for _, start in ipairs(starts) do
    notes[#notes + 1] = { start, 1.8, 420 }
    notes[#notes + 1] = { start + 0.7, 1.6, 1700, 0.35 }
  end
  return sound.noise {
    pan = pan, noise_width = 1.2, attack = 1.8, decay = 4, release = 3.2, sweep = 0.45, sweep_time = 1, notes = notes,
  }
end

return {
  length = 16, loop = true, loudness = -26,
  voices = {
    sound.noise { gain = 0.16, attack = 2, decay = 0, release = 2, notes = sound.run(0, 4, 4.5, { 240, 280, 220, 260 }) },
    waves(-0.5, { 0.5, 8.9 }),
    waves(0.5, { 4.4, 12.3 }),
  },
}
