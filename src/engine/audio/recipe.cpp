// Reads a sound recipe from content.
#include "engine/assets/fields.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

constexpr float longest_seconds = 600;

void check(bool holds, const char* complaint) {
    if (!holds) throw ContentError(complaint);
}

}  // namespace

SoundRecipe::Partial SoundRecipe::Partial::from_value(const Value& value) {
    const auto parts = read_as<std::vector<float>>(value);
    // The size is tested first, so parts[0] is read only when it exists. With two numbers the
    // decay is 0, which holds the partial's level.
    check((parts.size() == 2 || parts.size() == 3) && parts[0] > 0, "a partial is {ratio, gain [, decay]}");
    return {parts[0], parts[1], parts.size() == 3 ? parts[2] : 0};
}

SoundRecipe::Note SoundRecipe::Note::from_value(const Value& value) {
    const auto [start, length, pitch, gain] = read_as<std::array<float, 4>>(value);
    // NaN in any of these three fails too. The start has no upper limit: synthesize() drops a note
    // that begins past the end, or wraps it round in a loop.
    check(start >= 0 && length >= 0 && length <= longest_seconds && pitch > 0, "a note is out of range");
    return {start, length, pitch, gain};
}

void SoundRecipe::Voice::describe(Fields& fields) {
    fields("partials", partials);
    fields("noise", noise);
    fields("noise_width", noise_width);
    fields("attack", attack);
    fields("decay", decay);
    fields("release", release);
    fields("sweep", sweep);
    fields("sweep_time", sweep_time);
    fields("vibrato", vibrato);
    fields("gain", gain);
    fields("pan", pan);
    fields.required("notes", notes);
    // Tested once the fields are read. add_note() divides by attack and release, so an attack of 0
    // would give 0/0 at a note's first sample.
    check(attack > 0 && release > 0 && noise_width > 0, "attack, release and noise_width must be above 0");
    // Beyond this range add_note() would take the square root of a negative number.
    check(std::abs(pan) <= 1, "pan must be within -1..1");
}

void SoundRecipe::describe(Fields& fields) {
    fields.required("length", length);
    fields("loop", loop);
    fields("loudness", loudness);
    fields("room", room);
    fields.required("voices", voices);
    // The length sizes the whole track: 600 seconds are 26,460,000 samples.
    check(length > 0 && length <= longest_seconds, "length is out of range");
}

}  // namespace engine
