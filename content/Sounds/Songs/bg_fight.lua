-- The battle tune: a brisk march in A minor, with a call, a lighter middle and a climb back to the start.
local sound = import "kit/sound"

local Am = { "A2", "E3", "A3", "C4", "E4" }
local F = { "F2", "C3", "A3", "C4", "F4" }
local G = { "G2", "D3", "G3", "B3", "D4" }
local C = { "C3", "G2", "G3", "C4", "E4" }
local Dm = { "D2", "A2", "A3", "D4", "F4" }
local E = { "E2", "B2", "G#3", "B3", "E4" }

local score = sound.score {
  tempo = 144,
  chords = {
    Am, Am, F, G, Am, Am, F, E,
    C, G, Dm, Am, F, C, Dm, E,
    Am, G, F, E, F, G, E, E,
  },
}

local middle = score.melody(9, [[
  G5 E5 C5 E5 G5 -  C6 -  | B5 G5 D5 G5 B5 -  . . | A5 F5 D5 F5 A5 -  G5 F5 | E5 -  C5 -  A4  - .  . |
  A4 C5 F5 A5 C6 -  A5 -  | G5 -  E5 G5 C5 -  . . | D5 F5 A5 -  F5 -  E5 D5 | E5 -  B4 -  G#5 - B5 - ]])

return {
  length = score.length, loop = true, loudness = -20, room = 0.18,
  voices = {
    sound.horn {
      gain = 0.55,
      notes = score.melody(1, [[
        A4 -  .  A4 C5 -  E5 -  | D5 C5 B4 C5 A4 - .  . | F5 -  .  F5 E5 -  C5 -  | D5 - - B4 G4  - . . |
        A4 -  .  A4 C5 -  E5 -  | A5 -  G5 E5 A5 - .  . | A5 -  G5 F5 C5 -  D5 F5 | E5 - - -  B4  - . . ]]),
    },
    sound.marimba { gain = 0.8, pan = 0.15, notes = middle },
    sound.flute { gain = 0.25, pan = -0.2, attack = 0.02, notes = middle },
    sound.horn {
      gain = 0.55,
      notes = score.melody(17, [[
        E5 -  -  A5 -  -  E5 -  | D5 -  -  G5 -  - D5 - | C5 -  -  F5 -  -  E5 C5 | B4 - - -  G#4 - B4 - |
        C5 C5 .  C5 F5 -  A5 -  | D5 D5 .  D5 G5 - B5 - | G#5 - -  E5 -  -  B4 -  | E5 . E5 . D5 C5 B4 G#4 ]]),
    },
    sound.pluck { gain = 0.22, pan = -0.5, decay = 0.14, notes = score.figure("345 . . 345 . . 345 .") },
    sound.marimba { gain = 0.22, pan = 0.5, decay = 0.15, notes = score.figure("3 5 4 5 3 5 4 5", 17, 24) },
    sound.bass { gain = 0.6, decay = 0.3, notes = score.figure("1 1 2 1 1 1 2 1") },
    sound.drum { gain = 0.8, notes = score.beat(60, "x . . . x . . . | x . . x x . . .") },
    sound.noise {
      gain = 0.3, partials = { { 0.1, 1, 0.04 } }, decay = 0.055,
      notes = score.beat(2000, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . x x x"),
    },
    sound.noise { gain = 0.08, pan = 0.4, decay = 0.018, notes = score.beat(7500, "x x x x x x x x") },
  },
}
