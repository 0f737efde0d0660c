/*
 * Turns the lines where a mesh crosses the sea's level into a patch of bytes that fade with
 * distance, then merges that patch into a larger grid. Segments come from cut, the constructor
 * sizes the patch and stamps each segment on it, and lay_on merges the part that overlaps. Texels
 * are numbered from the world's origin throughout, so patch and grid line up by whole-number
 * offsets alone.
 */
#include "engine/render/passes/waterline.h"

#include <algorithm>

namespace engine {
namespace {

// A coast that spans 2 units reaches 2.6 * 0.4 = 1.04 units out; below a span of 1.5 the share
// stays at 0.3.
constexpr float land_span = 5;  // World units. Smaller things, such as posts and boats, get narrower shallows.
constexpr float least_reach_share = 0.3f;
constexpr float greatest_span = 400;  // World units. Nothing larger is a coast.

Int2 texel_at(Vec2 place) {
    return {floor_to_int(place.x * Waterline::texels_per_unit), floor_to_int(place.y * Waterline::texels_per_unit)};
}

}  // namespace

std::optional<Waterline::Segment> Waterline::cut(std::span<const gl::Vertex, 3> corners, float level) {
    Vec2 ends[2];
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        const gl::Vertex &a = corners[i], &b = corners[(i + 1) % 3];
        // A corner exactly at the level counts as below, so either no edge crosses or two do, and
        // the divisor is never 0.
        if ((a.y > level) != (b.y > level))
            ends[found++] = blend(Vec2(a.x, a.z), Vec2(b.x, b.z), (level - a.y) / (b.y - a.y));
    }
    if (found == 0) return std::nullopt;
    return Segment{ends[0], ends[1]};
}

Waterline::Waterline(std::span<const Segment> segments, float level) : level_(level) {
    if (segments.empty()) return;
    Vec2 low = segments[0].from, high = low;
    for (const Segment& segment : segments) {
        low = glm::min(low, glm::min(segment.from, segment.to));
        high = glm::max(high, glm::max(segment.from, segment.to));
    }
    const float span = std::max(high.x - low.x, high.y - low.y);
    // The patch then stays empty and lay_on writes nothing. The negated test also catches a span
    // that is not a number.
    if (!(span < greatest_span)) return;

    const float own_reach = reach * std::clamp(span / land_span, least_reach_share, 1.0f);
    corner_ = texel_at(low - own_reach);
    size_ = texel_at(high + own_reach) - corner_ + 1;
    nearness_.resize(static_cast<std::size_t>(size_.x) * size_.y);
    for (const Segment& segment : segments) add(segment, own_reach);
}

void Waterline::add(const Segment& segment, float own_reach) {
    const Vec2 along = segment.to - segment.from;
    // The floor keeps a segment of no length from dividing by 0; it then acts as a point.
    const float per_square = 1 / std::max(dot(along, along), 1e-9f);
    const float fall = 255 / own_reach;
    const Int2 first = texel_at(glm::min(segment.from, segment.to) - own_reach);
    const Int2 last = texel_at(glm::max(segment.from, segment.to) + own_reach);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5f) * (1 / texels_per_unit) - segment.from;
            const float nearness = 255 - fall * length(offset - along * clamp01(dot(offset, along) * per_square));
            std::uint8_t& texel = nearness_[static_cast<std::size_t>(y - corner_.y) * size_.x + (x - corner_.x)];
            // Beyond the reach the value is negative, and this test keeps it from the cast.
            // Halfway out, 127.5 is stored as 127.
            if (nearness > texel) texel = static_cast<std::uint8_t>(nearness);
        }
}

void Waterline::lay_on(std::span<std::uint8_t> grid, Int2 grid_corner, Int2 grid_size) const {
    // The grid's rim stays open sea, because it is stretched over everything beyond.
    const Int2 first = glm::max(corner_, grid_corner + 1), end = glm::min(corner_ + size_, grid_corner + grid_size - 1);
    if (first.x >= end.x) return;
    for (int y = first.y; y < end.y; ++y) {
        const std::uint8_t* own = &nearness_[static_cast<std::size_t>(y - corner_.y) * size_.x + (first.x - corner_.x)];
        std::uint8_t* row =
            &grid[static_cast<std::size_t>(y - grid_corner.y) * grid_size.x + (first.x - grid_corner.x)];
        // The greater value wins, so the order in which meshes are laid does not matter.
        std::transform(own, own + (end.x - first.x), row, row, [](auto a, auto b) { return a > b ? a : b; });
    }
}

}  // namespace engine
