-- Instruments and notation for sound recipes. See docs/animation-and-sound.md.
local sound = {}

local semitones = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local accidentals = { ["#"] = 1, b = -1, [""] = 0 }

-- "A4", "F#5" or "Bb3" in hertz. A number is hertz already.
function sound.pitch(name)
  if type(name) == "number" then return name end
  local letter, accidental, octave = name:match("^([A-G])([#b]?)(%d)$")
  assert(letter, "not a note: " .. name)
  return 440 * 2 ^ ((semitones[letter] + accidentals[accidental] - 9) / 12 + tonumber(octave) - 4)
end

-- A voice: an instrument, the settings that differ from it, and `notes` as { start, length, pitch [, gain] }.
local function instrument(defaults)
  return function(settings)
    local voice = {}
    for key, value in pairs(defaults) do voice[key] = value end
    for key, value in pairs(settings) do voice[key] = value end
    voice.notes = {}
    for i, note in ipairs(settings.notes) do
      voice.notes[i] = { note[1], note[2], sound.pitch(note[3]), note[4] or 1 }
    end
    return voice
  end
end

-- Partials are { ratio, gain [, decay] }.
sound.tone = instrument { partials = { { 1, 1 } } }
sound.marimba = instrument {
  partials = { { 1, 1 }, { 4, 0.3, 0.06 }, { 9.2, 0.06, 0.015 } }, attack = 0.003, decay = 0.3, release = 0.25,
}
sound.bell = instrument {
  partials = { { 1, 1 }, { 2, 0.2, 0.2 }, { 2.76, 0.16, 0.08 }, { 5.4, 0.04, 0.03 } },
  attack = 0.002, decay = 0.2, release = 0.2,
}
sound.pluck = instrument {
  partials = { { 1, 1 }, { 2, 0.5, 0.25 }, { 3, 0.28, 0.12 }, { 4, 0.14, 0.07 }, { 5, 0.08, 0.04 } },
  decay = 0.35, release = 0.12,
}
sound.flute = instrument {
  partials = { { 1, 1 }, { 2, 0.22 }, { 3, 0.08 } }, noise = 0.03, noise_width = 0.4,
  attack = 0.05, decay = 2.5, release = 0.12, vibrato = 0.004,
}
sound.horn = instrument {
  partials = { { 1, 1 }, { 2, 0.6 }, { 3, 0.42 }, { 4, 0.24, 0.6 }, { 5, 0.14, 0.4 }, { 6, 0.07, 0.25 } },
  attack = 0.018, decay = 1.2, release = 0.07, sweep = 0.98, sweep_time = 0.025, vibrato = 0.003,
}
sound.pad = instrument { partials = { { 1, 1 }, { 2.003, 0.25 } }, attack = 0.5, release = 0.7 }
-- Strong overtones keep it audible on a phone's speaker.
sound.bass = instrument {
  partials = { { 1, 1 }, { 2, 0.55, 0.6 }, { 3, 0.25, 0.25 }, { 4, 0.1, 0.1 } },
  attack = 0.008, decay = 0.7, release = 0.06,
}
sound.drum = instrument {
  partials = { { 1, 1 }, { 2.3, 0.2, 0.03 } }, attack = 0.002, decay = 0.07, release = 0.1,
  sweep = 2.2, sweep_time = 0.018,
}
sound.woodblock = instrument {
  partials = { { 1, 1 }, { 2.57, 0.3, 0.012 } }, attack = 0.001, decay = 0.022, release = 0.05,
}
sound.noise = instrument { noise = 1, noise_width = 0.8, attack = 0.002, decay = 0.04, release = 0.08 }

-- Notes that follow each other at an even pace.
function sound.run(start, spacing, length, pitches)
  local notes = {}
  for i, pitch in ipairs(pitches) do notes[i] = { start + (i - 1) * spacing, length, pitch } end
  return notes
end

-- A pickaxe on stone: the ring of the steel, a knock, a crunch and falling chips.
function sound.rock_hit(steel, body)
  return {
    length = 0.38, room = 0.1,
    voices = {
      sound.bell { gain = 0.3, decay = 0.045, notes = { { 0, 0.05, steel } } },
      sound.drum { decay = 0.045, notes = { { 0, 0.08, body } } },
      sound.noise { gain = 0.7, sweep = 1.8, notes = { { 0, 0.08, body * 6 } } },
      sound.woodblock {
        gain = 0.2, noise = 0.8,
        notes = { { 0.08, 0.02, body * 5 }, { 0.13, 0.02, body * 7, 0.7 }, { 0.2, 0.02, body * 4.3, 0.4 } },
      },
    },
  }
end

-- A looping tune in bars of eight steps. `chords` holds one chord for each bar, as its pitches from the bass up.
-- `swing` delays every second step by that share of a step.
function sound.score(settings)
  local step = 30 / settings.tempo
  local bars = #settings.chords
  local score = { length = bars * 8 * step }

  local function time_of(index) return (index + (index % 2) * (settings.swing or 0)) * step end

  -- In a text of steps "." is a rest and "-" holds the note before; `pitches_of` reads any other word.
  local function read(text, first_bar, notes, pitches_of)
    local index, held = (first_bar - 1) * 8, {}
    for word in text:gmatch("[^%s|]+") do
      if word ~= "-" then held = {} end
      if word ~= "-" and word ~= "." then
        for i, pitch in ipairs(pitches_of(word)) do
          local strum = (i - 1) * 0.009
          held[i] = { time_of(index) + strum, 0, pitch, index % 2 == 0 and 1 or 0.8 }
          notes[#notes + 1] = held[i]
        end
      end
      index = index + 1
      for _, note in ipairs(held) do note[2] = time_of(index) - note[1] - 0.15 * step end
    end
    assert(index % 8 == 0, "a bar needs eight steps: " .. text)
    return notes
  end

  -- Note names, from a bar on.
  function score.melody(first_bar, text)
    return read(text, first_bar, {}, function(word) return { word } end)
  end

  -- One bar's figure under each chord of a range of bars. A digit picks a pitch of the chord; "234" strums three.
  function score.figure(text, first_bar, last_bar)
    local notes = {}
    for bar = first_bar or 1, last_bar or bars do
      read(text, bar, notes, function(word)
        local pitches = {}
        for digit in word:gmatch("%d") do pitches[#pitches + 1] = settings.chords[bar][tonumber(digit)] end
        return pitches
      end)
    end
    return notes
  end

  -- A rhythm of "x" on one pitch, a whole number of bars long, repeated through the tune.
  function score.beat(pitch, text)
    local notes = {}
    local _, steps = text:gsub("[^%s|]+", "")
    for bar = 1, bars, steps // 8 do read(text, bar, notes, function() return { pitch } end) end
    return notes
  end

  return score
end

return sound
