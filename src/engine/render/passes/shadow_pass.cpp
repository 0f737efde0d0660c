#include "engine/render/passes/shadow_pass.h"

#include "engine/render/view.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr float usual_density = 16, least_density = 4;  // Texels per world unit.
constexpr float least_sun_height = 0.2f;                // Keeps a setting sun's shadows finite.
constexpr float full_shadow = 225;                      // The blur's weights add up to 15 along each axis.

/// Shadows start a little toward the player, so that they show round the foot of a thing and seat it on the ground.
const Vec2 contact_shift{-0.07f, -0.13f};

std::uint64_t load(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// Blurs eight texels at a time, as the bytes of one word: no sum is large enough to carry into its neighbour.
void blur_along(const std::vector<std::uint8_t>& from, std::vector<std::uint8_t>& to, std::size_t step,
                std::size_t margin) {
    std::uint8_t* out = to.data() + margin;
    for (const std::uint8_t *at = from.data() + margin, *end = from.data() + from.size() - margin; at < end;
         at += 8, out += 8) {
        const std::uint64_t sum =
            2 * (load(at - 2 * step) + load(at + 2 * step)) + 3 * (load(at - step) + load(at + step)) + 5 * load(at);
        std::memcpy(out, &sum, sizeof sum);
    }
}

/// Sets a run of texels to 1. Nearly all runs are short, and one word does for those. The mask's last row is never
/// marked, so the word always lies within it.
void mark(std::uint8_t* first, int count) {
    if (count <= 0) return;
    if (count >= 8) return void(std::memset(first, 1, count));
    static constexpr std::uint8_t ones_then_zeros[16] = {1, 1, 1, 1, 1, 1, 1, 1};
    const std::uint64_t word = load(first) | load(ones_then_zeros + 8 - count);
    std::memcpy(first, &word, sizeof word);
}

/// The first texel whose centre is not before `place`, held within 0..`limit`.
int first_texel(float place, float limit) {
    return static_cast<int>(std::min(std::max(0.0f, place + 0.5f), limit));
}

}  // namespace

void ShadowPass::begin(const View& view, const Lighting& lighting) {
    lighting_ = lighting;
    slant_ = Vec2(lighting.direction.x, lighting.direction.z) / std::min(lighting.direction.y, -least_sun_height);

    auto footprint = view.footprint(lighting.ground_level);
    const auto [low, high] = extent_of(footprint);
    const float span = std::max(high.x - low.x, high.y - low.y);
    texels_per_unit_ = usual_density;
    while (span * texels_per_unit_ > GroundGrid::greatest_size && texels_per_unit_ > least_density)
        texels_per_unit_ /= 2;
    if (span * usual_density < GroundGrid::greatest_size / 6) texels_per_unit_ *= 2;  // A close-up.
    grid_.cover(footprint, texels_per_unit_);
}

Bounds ShadowPass::with_shadow(const Bounds& bounds) const {
    const float height = bounds.max.y - lighting_.ground_level;
    if (height <= 0) return bounds;
    const Vec3 thrown(-slant_.x * height, 0, -slant_.y * height);
    Bounds both{glm::min(bounds.min, bounds.min + thrown), glm::max(bounds.max, bounds.max + thrown)};
    both.min.y = std::min(both.min.y, lighting_.ground_level);
    return both;
}

void ShadowPass::add(const BakedMesh& mesh) {
    const Vec2 corner(grid_.corner), slant = slant_;
    const float ground = lighting_.ground_level, density = texels_per_unit_;
    const auto flatten = [&](const gl::Vertex& vertex) {
        return (Vec2(vertex.x, vertex.z) - std::max(vertex.y - ground, 0.0f) * slant) * density - corner;
    };
    for (const BakedMesh::Section& section : mesh.sections())
        for (const BakedMesh::Face& face : section.standing)
            if (face.casts) fill(flatten(face.corners[0]), flatten(face.corners[1]), flatten(face.corners[2]));
}

void ShadowPass::fill(Vec2 a, Vec2 b, Vec2 c) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    const Vec2 limit(grid_.size - 1);
    const int top = first_texel(a.y, limit.y), middle = first_texel(b.y, limit.y), bottom = first_texel(c.y, limit.y);
    if (top == bottom) return;

    const auto slope = [](Vec2 from, Vec2 to) { return (to.x - from.x) / (to.y - from.y); };
    const float long_slope = slope(a, c);
    std::uint8_t* const texels = grid_.texels.data();
    const std::size_t pitch = grid_.size.x;
    const auto rows = [&](int first, int end, Vec2 from, Vec2 to) {
        if (first == end) return;
        const float short_slope = slope(from, to);
        for (int y = first; y < end; ++y) {
            const float center = static_cast<float>(y) + 0.5f;
            const float one = a.x + (center - a.y) * long_slope, other = from.x + (center - from.y) * short_slope;
            const int left = first_texel(std::min(one, other), limit.x);
            mark(texels + y * pitch + left, first_texel(std::max(one, other), limit.x) - left);
        }
    };
    rows(top, middle, a, b);
    rows(middle, bottom, b, c);
}

void ShadowPass::blur() {
    const std::size_t pitch = grid_.size.x, margin = 2 * pitch;
    scratch_.assign(grid_.texels.size(), 0);
    blur_along(grid_.texels, scratch_, 1, margin);
    blur_along(scratch_, grid_.texels, pitch, margin);

    // The rim is stretched over all the ground beyond the mask, so it must be clear.
    std::fill_n(grid_.texels.begin(), margin, 0);
    std::fill_n(grid_.texels.end() - static_cast<std::ptrdiff_t>(margin), margin, 0);
    for (std::size_t row = 0; row < grid_.texels.size(); row += pitch)
        grid_.texels[row] = grid_.texels[row + pitch - 1] = 0;
}

gl::ShadowMask ShadowPass::finish() {
    blur();
    return {.texture = &grid_.publish(),
            .slant = slant_,
            .origin = Vec2(grid_.corner) / texels_per_unit_ - lighting_.ground_level * slant_ + contact_shift,
            .scale = texels_per_unit_ / Vec2(grid_.size),
            .darkening = (1.0f - lighting_.shadow) * (255 / full_shadow)};
}

}  // namespace engine
