-- The home tune: an easy island stroll in C major. The marimba sings eight bars and the flute answers.
local sound = import "kit/sound"

local C = { "C3", "G2", "G3", "C4", "E4" }
local Am = { "A2", "E2", "A3", "C4", "E4" }
local F = { "F2", "C3", "A3", "C4", "F4" }
local G = { "G2", "D3", "G3", "B3", "D4" }
local Em = { "E2", "B2", "G3", "B3", "E4" }
local Dm = { "D3", "A2", "A3", "D4", "F4" }

local score = sound.score {
  tempo = 92, swing = 0.18,
  chords = { C, Am, F, G, C, Am, G, C, F, G, Em, Am, Dm, Em, F, G },
}

return {
  length = score.length, loop = true, loudness = -21, room = 0.28,
  voices = {
    sound.marimba {
      pan = 0.1,
      notes = score.melody(1, [[
        E5 - G5 E5 D5 C5 -  D5 | E5 - -  C5 A4 -  .  . | A4 C5 F5 -  E5 -  C5 A4 | D5 - - - . G4 A4 D5 |
        E5 - G5 E5 A5 G5 -  E5 | C6 - -  A5 E5 -  .  . | D5 E5 G5 -  D5 -  B4 D5 | C5 - - - . .  .  .  ]]),
    },
    sound.flute {
      gain = 0.55, pan = -0.1,
      notes = score.melody(9, [[
        A5 - -  G5 F5 -  A5 -  | G5 - -  D5 B4 -  D5 - | E5 -  G5 -  B5 -  A5 G5 | A5 - - -  E5 - . . |
        F5 - -  E5 D5 -  F5 -  | G5 - -  E5 B4 -  E5 - | A5 -  G5 F5 C5 -  F5 E5 | D5 - - -  -  - . . ]]),
    },
    sound.marimba { gain = 0.28, pan = 0.5, notes = score.figure("3 4 5 4 . 5 4 .", 9, 16) },
    sound.pluck { gain = 0.2, pan = -0.45, notes = score.figure(". . 345 - . 543 345 -") },
    sound.pad { gain = 0.07, pan = 0.3, notes = score.figure("345 - - - - - - -") },
    sound.bass { gain = 0.55, notes = score.figure("1 - - 1 2 - - .") },
    sound.drum { gain = 0.4, notes = score.beat(66, "x . . . x . . .") },
    sound.woodblock { gain = 0.2, pan = -0.3, notes = score.beat(880, ". . x . . . x . | . . x . . x . x") },
    sound.noise { gain = 0.09, pan = 0.4, attack = 0.015, notes = score.beat(6000, "x x x x x x x x") },
  },
}
