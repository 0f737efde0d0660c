/// How strong a signal is at each pitch.
#pragma once

#include <span>
#include <vector>

namespace engine {

/// Half as many bands as the signal has values, under a Blackman-Harris window. A sine wave reads as its amplitude.
/// Throws unless the signal's size is a power of two.
std::vector<float> spectrum_of(std::span<const float> signal);

}  // namespace engine
