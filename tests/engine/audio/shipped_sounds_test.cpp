// The standard that every recipe under content/Sounds is held to.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

using namespace engine;

namespace {

// The decibel fields start at the wrong ends, so the first full window replaces them. A clip
// shorter than a tenth of a second fills no window and keeps -99, which fails the loudness test.
struct Measures {
    float peak = 0;
    float loudest_db = -99, quietest_db = 0;  ///< Among the tenths of a second.
    float offset = 0;                         ///< The mean, which a speaker turns into a thump.
};

Measures measure(const Samples& samples) {
    constexpr std::size_t window = sample_rate / 10;
    Measures result;
    double energy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Vec2 value = Vec2(samples[i].left, samples[i].right) / full_scale;
        result.peak = std::max({result.peak, std::abs(value.x), std::abs(value.y)});
        result.offset += value.x / samples.size();
        // Half the dot product is the mean power of the two channels.
        energy += dot(value, value) / 2;
        if ((i + 1) % window != 0) continue;
        // Taking the energy also resets it for the next window. The tiny addend keeps the
        // logarithm finite: pure silence gives -120 dB.
        const auto db = static_cast<float>(10 * std::log10(std::exchange(energy, 0) / window + 1e-12));
        result.loudest_db = std::max(result.loudest_db, db);
        result.quietest_db = std::min(result.quietest_db, db);
    }
    return result;
}

/// The sharpest kink of the wave within a range of samples, which may wrap round the end.
int sharpest_kink(const Samples& samples, int first, int last) {
    // Adding the size first lets a negative index count from the end: -1 is the last sample.
    const auto at = [&](int i) { return samples[(i + samples.size()) % samples.size()].left; };
    int most = 0;
    // The second difference is 0 on a straight line, however steep, and grows where the slope
    // changes suddenly.
    for (int i = first; i <= last; ++i) most = std::max(most, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return most;
}

TEST(ShippedSounds, AreEvenUnclippedAndFreeOfClicks) {
    const auto paths = assets::list("Sounds");
    ASSERT_GE(paths.size(), 15u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = assets::load<AudioClip>(path);
        const Samples& samples = clip->samples();
        const Measures measures = measure(samples);
        EXPECT_LT(measures.peak, 0.71f);
        EXPECT_GT(measures.loudest_db, -30);
        EXPECT_LT(measures.loudest_db, -16);
        EXPECT_LT(std::abs(measures.offset), 0.003f);
        // A sound that plays once must start and end at zero. A loop has no such ends, so its seam
        // may only be about as sharp as the wave on either side of it. The 2 covers what rounding
        // three samples can add: 0.5 + 2 * 0.5 + 0.5.
        if (assets::description(path)["loop"].is_nil()) {
            EXPECT_EQ(samples.front().left, 0);
            EXPECT_EQ(samples.back().left, 0);
        } else {
            EXPECT_LE(sharpest_kink(samples, -1, 0),
                      std::max(sharpest_kink(samples, -200, -2), sharpest_kink(samples, 1, 20)) + 2);
        }
        if (clip->name().starts_with("bg_")) {
            EXPECT_GE(clip->length(), 30);
            EXPECT_GT(measures.quietest_db, -45);
        }
    }
}

}  // namespace
