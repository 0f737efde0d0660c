/*
 * Each draw steps a 64-bit state and mixes it into bits from which integers and floats are cut;
 * the free functions share one generator, which seeding replaces.
 */
#include "platform/random.h"

#include <algorithm>

namespace platform {

// The SplitMix64 generator.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Equal bounds draw nothing, so the sequence stays put, and the modulus below is never zero.
    if (span == 0) return low;
    // Reversed bounds count downwards: from 5 to 2 the offset is 0 to 2, giving 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(bits() % static_cast<std::uint64_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float Random::range(float low, float high) {
    // Rounding could otherwise step just past a bound.
    return std::clamp(low + (high - low) * value(), std::min(low, high), std::max(low, high));
}

float Random::value() {
    constexpr int float_bits = 24;
    // Dividing by 16777215, the largest 24-bit value, lets the result reach exactly 1.
    return static_cast<float>(bits() >> (64 - float_bits)) / static_cast<float>((1 << float_bits) - 1);
}

namespace random {
namespace {
Random shared;
}

void seed(std::uint64_t seed) {
    shared = Random(seed);
}

int range(int low, int high) {
    return shared.range(low, high);
}

float range(float low, float high) {
    return shared.range(low, high);
}

float value() {
    return shared.value();
}

}  // namespace random
}  // namespace platform
