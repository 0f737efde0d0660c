/// A flat rectangle along the axes, y up.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Area {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at shares of the width and height: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Area overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area grown(Vec2 margin) const { return {min - margin, max + margin}; }
    /// The smallest area around this one after a transform.
    Area transformed(const Mat4& matrix) const {
        const Bounds box = Bounds{Vec3(min, 0), Vec3(max, 0)}.transformed(matrix);
        return {Vec2(box.min), Vec2(box.max)};
    }
    bool operator==(const Area&) const = default;
};

}  // namespace engine
