/// A one-byte-per-texel map of the ground in view, filled on the processor each frame. Its texels keep their places
/// in the world while the camera moves, so nothing on it swims.
#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GroundGrid {
public:
    /// Lays it, blank, over a view's footprint, or over the part nearest the camera if that is too large.
    void cover(const std::array<Vec3, 4>& footprint, float texels_per_unit);
    /// Hands `texels` to the texture.
    const Texture& publish();

    static constexpr int greatest_size = 1024;

    Int2 corner{0}, size{0};  ///< In texels. The width is a multiple of 8.
    std::vector<std::uint8_t> texels;

private:
    std::unique_ptr<Texture> texture_;
};

/// The least and the greatest x and z.
std::array<Vec2, 2> extent_of(const std::array<Vec3, 4>& footprint);

}  // namespace engine
