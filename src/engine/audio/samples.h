/// The one format in which sound is kept and played: 16-bit stereo at 44.1 kHz.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int sample_rate = 44100;
inline constexpr float full_scale = 32767;

struct Sample {
    std::int16_t left = 0, right = 0;
};

using Samples = std::vector<Sample>;

}  // namespace engine
