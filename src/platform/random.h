/// Random numbers. A seed gives the same sequence on every machine and with every standard library.
#pragma once

#include <cstdint>

namespace platform {

/// A sequence of its own, for things such as particles that must not disturb the numbers that play draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t bits();

    /// From `low` up to but not including `high`; `low` when they are equal. Reversed bounds still leave out `high`.
    int range(int low, int high);
    /// From `low` to `high`, both included.
    float range(float low, float high);
    /// From 0 to 1, both included.
    float value();

private:
    std::uint64_t state_;
};

/// The sequence that play draws from.
namespace random {

void seed(std::uint64_t seed);

int range(int low, int high);        ///< Leaves out `high`.
float range(float low, float high);  ///< Includes `high`.
float value();                       ///< From 0 to 1.

}  // namespace random
}  // namespace platform
