/// The synthesiser: turns a recipe of instruments and notes into samples.
#pragma once

#include <vector>

#include "engine/audio/samples.h"

namespace engine {

class Fields;
class Value;

/// A sound as content describes it. Times are in seconds and pitches in hertz.
struct SoundRecipe {
    /// One sine wave of a tone.
    struct Partial {
        float ratio = 1;  ///< To the note's pitch.
        float gain = 1;
        float decay = 0;  ///< Time in which it sinks to a third; 0 holds it.

        static Partial from_value(const Value& value);
    };

    struct Note {
        float start = 0;
        float length = 0;  ///< Until the release begins.
        float pitch = 440;
        float gain = 1;

        static Note from_value(const Value& value);
    };

    /// An instrument and what it plays.
    struct Voice {
        std::vector<Partial> partials;
        float noise = 0;        ///< Gain of a band of noise around the note's pitch.
        float noise_width = 1;  ///< Of that band, as a share of the pitch.
        float attack = 0.004f;
        float decay = 0;  ///< Time in which the whole note sinks to a third; 0 holds it.
        float release = 0.03f;
        float sweep = 1;  ///< A note begins at this multiple of its pitch and slides home.
        float sweep_time = 0.05f;
        float vibrato = 0;  ///< Depth, as a share of the pitch.
        float gain = 1;
        float pan = 0;  ///< From -1 (left) to 1 (right).
        std::vector<Note> notes;

        void describe(Fields& fields);
    };

    float length = 0;
    bool loop = false;     ///< What rings on past the end is heard at the start, so the seam can't be heard.
    float loudness = -20;  ///< Of the loudest tenth of a second, in dB below full scale.
    float room = 0;        ///< Gain of the reverberation.
    std::vector<Voice> voices;

    void describe(Fields& fields);
};

/// The same recipe always gives the same samples. They never clip. Safe on any thread.
Samples synthesize(const SoundRecipe& recipe);

}  // namespace engine
