/*
 * Lays a grid of texels over the ground below a footprint and hands it out as a coverage texture.
 * The grid is placed and zeroed by cover, so its texels must be filled after that and before
 * publish.
 */
#include "engine/render/passes/ground_grid.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int size_step = 32;  // Texels. Sizes go in steps so that the texture is seldom made anew.
constexpr int rim = 8;

}  // namespace

std::array<Vec2, 2> extent_of(const std::array<Vec3, 4>& footprint) {
    Bounds bounds{footprint[0], footprint[0]};
    for (const Vec3& corner : footprint) bounds.include(corner);
    return {Vec2(bounds.min.x, bounds.min.z), Vec2(bounds.max.x, bounds.max.z)};
}

void GroundGrid::cover(const std::array<Vec3, 4>& footprint, float texels_per_unit) {
    const auto [low, high] = extent_of(footprint);
    const Vec3 nearest = (footprint[0] + footprint[3]) * 0.5f;
    for (int i = 0; i < 2; ++i) {
        const float from = low[i] * texels_per_unit - rim, to = high[i] * texels_per_unit + rim;
        // With 10 texels per unit and an extent of 0 to 20, the range is -8 to 208, whose 216
        // texels round up to 224.
        size[i] = std::clamp(ceil_to_int((to - from) / size_step), 1, greatest_size / size_step) * size_step;
        const float centered = nearest[i * 2] * texels_per_unit - static_cast<float>(size[i]) / 2;
        // A grid too small for the range centres on the middle of corners 0 and 3, but stays
        // inside the range.
        corner[i] = floor_to_int(std::max(from, std::min(centered, to - static_cast<float>(size[i]))));
    }
    texels.assign(static_cast<std::size_t>(size.x) * size.y, 0);
}

const Texture& GroundGrid::publish() {
    if (!texture_ || texture_->size() != size) texture_ = std::make_unique<Texture>(size, Texture::Format::coverage);
    texture_->write({0, 0}, size, texels);
    return *texture_;
}

}  // namespace engine
