/*
 * Renders a recipe in floats and converts it to 16 bits at the very end. Every note is added into
 * one stereo track, then come the reverberation, the closing fade (unless the sound loops) and a
 * single gain measured over the finished track. One random generator with a fixed seed serves all
 * notes in turn, so the order of voices and notes decides which noise each one gets.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/base/math.h"

namespace engine {
namespace {

/// Left and right, at any level.
using Track = std::vector<Vec2>;

// As a share of full scale. The mixer starts to bend levels at the same share, so one sound at
// full volume passes practically unchanged.
constexpr float highest_peak = 0.7f;
// Kept below 22050 Hz, half the sample rate, above which a wave would fold back as a false lower
// tone.
constexpr float highest_pitch_hz = 16000;
constexpr float vibrato_hz = 5.2f;
constexpr float loudness_window_seconds = 0.1f;
constexpr float closing_fade_seconds = 0.02f;

// Multiplied as double because a float can't tell neighbouring samples apart above 16,777,216,
// about 380 seconds. Negative lengths and NaN give 0.
std::size_t sample_count(float seconds) {
    return std::max(0, round_to_int(double{seconds} * sample_rate));
}

/// The sine of a phase in turns, from a table: a tune takes tens of millions.
float sine(double turns) {
    constexpr std::size_t size = 1024;
    // One value more than a turn needs, so that pair[1] exists for the last step too. A quarter
    // turn lands on entry 256, which is 1.
    static const auto table = [] {
        std::array<float, size + 1> values;
        for (std::size_t i = 0; i <= size; ++i) values[i] = std::sin(2 * pi * i / size);
        return values;
    }();
    const double place = turns * size;
    const auto whole = static_cast<std::int64_t>(place);
    const float* pair = &table[whole % size];
    return pair[0] + (pair[1] - pair[0]) * static_cast<float>(place - whole);
}

/// A level that sinks by the same share at each sample.
class Decay {
public:
    // After the given seconds the level is down to 1/e, about 0.37. A time of 0 makes the factor
    // 1, so the level holds. The level may be negative, as it is for a sweep from below.
    Decay(float level, float seconds)
        : level_(level), factor_(seconds > 0 ? std::exp(-1 / (seconds * sample_rate)) : 1) {}
    /// Ends at 0 rather than in denormal numbers, which are slow.
    float next() { return level_ = std::abs(level_) > 1e-6f ? level_ * factor_ : 0; }

private:
    float level_, factor_;
};

/// White noise through a band-pass filter, about as strong as a sine wave at any pitch and width.
class NoiseBand {
public:
    float next(float hz, float width, std::minstd_rand& random) {
        const float white = static_cast<float>(random()) / (std::minstd_rand::max() / 2) - 1;
        const float turns = hz / sample_rate;
        // The tangent of half the phase step, as sine over cosine (a sine a quarter turn ahead).
        // The cosine reaches 0 at half the sample rate, so the pitch must stay below that;
        // add_note() caps it at 16000 Hz.
        const float g = sine(turns / 2) / sine(turns / 2 + 0.25);
        const float band = (band_ + g * (white - low_)) / (1 + g * (g + width));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        // The filter's raw power grows with pitch / width. This root cancels that and leaves a
        // mean square of about 0.52, next to 0.5 for a full sine.
        return band * std::sqrt(width / (2 * turns));
    }

private:
    float band_ = 0, low_ = 0;
};

// Flat at both ends, so a fade begins and stops without a corner. Outside 0..1 it stays at 0 or 1.
float smooth_rise(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// Adds one note to what the track already holds. With wrap, whatever passes the end goes on from
// the start; without it, the note is cut there. The track must not be empty, because its size is
// used as a divisor.
void add_note(Track& track, bool wrap, const SoundRecipe::Voice& voice, const SoundRecipe::Note& note,
              std::minstd_rand& random) {
    std::vector<Decay> levels;
    for (const auto& partial : voice.partials) {
        // Partials that are too high are muted rather than left out, so that levels and
        // voice.partials keep the same indices.
        levels.emplace_back(partial.ratio * note.pitch < highest_pitch_hz ? partial.gain : 0, partial.decay);
    }
    Decay level(voice.gain * note.gain, voice.decay);
    // Holds only the distance from the true pitch. A sweep of 2 starts near twice the pitch and is
    // at about 1.37 times after sweep_time.
    Decay sweep(voice.sweep - 1, voice.sweep_time);
    NoiseBand noise;
    // The squares of the two sides add up to 2 at any pan, so the power stays the same as a sound
    // moves: 1 and 1 in the middle, 0 and 1.41 at the far right.
    const Vec2 sides(std::sqrt(1 - voice.pan), std::sqrt(1 + voice.pan));
    const float end = note.length + voice.release;
    const std::size_t count = sample_count(end);

    double phase = 0;
    for (std::size_t i = 0, at = sample_count(note.start); i < count; ++i, ++at) {
        if (at >= track.size() && !wrap) break;
        // Also brings in a note that starts past the end: in a loop of 44100 samples, one due at
        // 66150 begins at 22050.
        if (at >= track.size()) at %= track.size();
        const float time = static_cast<float>(i) / sample_rate;
        const float bend = (1 + sweep.next()) * (1 + voice.vibrato * sine(time * vibrato_hz));
        // The floor of 1 Hz also keeps NoiseBand from dividing by a pitch of 0.
        const float hz = std::clamp(note.pitch * bend, 1.f, highest_pitch_hz);
        // Summed step by step rather than taken as time * hz, which would make the wave jump
        // whenever the pitch bends.
        phase += hz / sample_rate;

        // A voice without noise draws no random numbers, so giving it some changes the noise of
        // all later notes.
        float value = voice.noise > 0 ? voice.noise * noise.next(hz, voice.noise_width, random) : 0;
        for (std::size_t p = 0; p < levels.size(); ++p) {
            value += levels[p].next() * sine(phase * voice.partials[p].ratio);
        }
        // The second factor stays at 1 until the release begins. With length 0.5 and release 0.03
        // the note ends at 0.53, and at 0.515 it is half way down.
        const float edges = smooth_rise(time / voice.attack) * smooth_rise((end - time) / voice.release);
        track[at] += sides * (value * edges * level.next());
    }
}

/// Four echoes that feed each other and lose their treble as they go.
class Room {
public:
    Vec2 next(Vec2 input) {
        std::array<float, 4> out;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            // Moves 45% of the way to the delayed sample, which smooths out the treble a little
            // more on each round.
            out[i] = line.dulled += 0.45f * (line.delay[line.at] - line.dulled);
        }
        const float half_sum = (out[0] + out[1] + out[2] + out[3]) / 2;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            // Taking half the sum from each output mixes the lines without changing their total
            // energy: 1, 0, 0, 0 becomes -0.5, -0.5, -0.5, 0.5. So the feedback factor, being
            // below 1, makes the echoes die away.
            const float fed = input[i % 2] + feedback * (out[(i + 1) % 4] - half_sum);
            line.delay[line.at] = std::abs(fed) > 1e-9f ? fed : 0;
            if (++line.at == line.delay.size()) line.at = 0;
        }
        return Vec2(out[0] - out[3], out[1] - out[2]) * 0.5f;
    }

private:
    struct Line {
        explicit Line(std::size_t length) : delay(length) {}
        std::vector<float> delay;
        std::size_t at = 0;
        float dulled = 0;
    };
    static constexpr float feedback = 0.76f;
    std::array<Line, 4> lines_{Line(1553), Line(2129), Line(2707), Line(3331)};  // Primes, so echoes don't pile up.
};

void add_room(Track& track, float gain, bool loop) {
    Room room;
    // A loop starts in a room that already rings with its end.
    if (loop) std::ranges::for_each(track, [&](Vec2 sample) { room.next(sample); });
    // The room hears each sample before its own echo is added to it.
    for (Vec2& sample : track) sample += room.next(sample) * gain;
}

void fade_end(Track& track) {
    const std::size_t count = std::min(track.size(), sample_count(closing_fade_seconds));
    // Runs backwards from the last sample, which becomes exactly 0.
    for (std::size_t i = 0; i < count; ++i) track[track.size() - 1 - i] *= smooth_rise(static_cast<float>(i) / count);
}

/// The gain that brings the track to a loudness, or as near as its peak allows.
float gain_for(const Track& track, float loudness_db) {
    const std::size_t window = sample_count(loudness_window_seconds);
    double energy = 0, most_energy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // A running sum over the last 4410 samples: the new one enters and the one that leaves the
        // window is taken off.
        energy += dot(track[i], track[i]) - (i >= window ? dot(track[i - window], track[i - window]) : 0);
        most_energy = std::max(most_energy, energy);
        peak = std::max({peak, std::abs(track[i].x), std::abs(track[i].y)});
    }
    // A silent track has no level to divide by.
    if (most_energy <= 0) return 0;
    // Each sample adds two channels, hence the 2. A track shorter than the window counts as if
    // silence filled the rest.
    const auto level = static_cast<float>(std::sqrt(most_energy / (2 * window)));
    // At -20 dB the goal is 0.1, so a level of 0.05 asks for a gain of 2. A peak of 0.5 allows
    // only 1.4, and the smaller one wins.
    return std::min(std::pow(10.f, loudness_db / 20) / level, highest_peak / peak);
}

}  // namespace

Samples synthesize(const SoundRecipe& recipe) {
    Track track(sample_count(recipe.length));
    if (track.empty()) return {};
    std::minstd_rand random;
    random.discard(8);  // Its first few numbers are all small.
    for (const auto& voice : recipe.voices) {
        for (const auto& note : voice.notes) add_note(track, recipe.loop, voice, note, random);
    }
    // Before the fade, so that the echoes fade out too, and before the gain, because they change
    // both loudness and peak.
    if (recipe.room > 0) add_room(track, recipe.room, recipe.loop);
    if (!recipe.loop) fade_end(track);

    const float gain = gain_for(track, recipe.loudness) * full_scale;
    const auto quantize = [gain](float value) { return static_cast<std::int16_t>(round_to_int(value * gain)); };
    Samples samples(track.size());
    std::ranges::transform(track, samples.begin(), [&](Vec2 v) { return Sample{quantize(v.x), quantize(v.y)}; });
    return samples;
}

}  // namespace engine
