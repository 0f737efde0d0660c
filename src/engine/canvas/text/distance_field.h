/// Turns a smooth-edged picture of a shape into distances from its edge.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The result is larger by `spread` pixels on every side. It reads 0.5 on the edge, 1 that far inside and 0 that far
/// outside.
std::vector<std::uint8_t> distance_field(std::span<const std::uint8_t> coverage, Int2 size, int spread);

}  // namespace engine
