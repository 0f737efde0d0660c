/// How far the water round one mesh is from the line where that mesh meets the sea.
#pragma once

#include "engine/render/passes/gl.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A patch of a grid that all waterlines share, so that the sea can lay them over one another.
class Waterline {
public:
    static constexpr float texels_per_unit = 6;
    static constexpr float reach = 2.6f;  ///< World units from a coast to open sea.

    struct Segment {
        Vec2 from, to;  ///< World x and z.
    };

    /// Where a triangle passes through a level.
    static std::optional<Segment> cut(std::span<const gl::Vertex, 3> corners, float level);

    Waterline(std::span<const Segment> segments, float level);

    float level() const { return level_; }
    /// Raises each texel of a part of the grid to this patch's nearness: 255 at the coast, 0 in open sea.
    void lay_on(std::span<std::uint8_t> grid, Int2 grid_corner, Int2 grid_size) const;

private:
    void add(const Segment& segment, float own_reach);

    float level_;
    Int2 corner_{0}, size_{0};
    std::vector<std::uint8_t> nearness_;
};

}  // namespace engine
