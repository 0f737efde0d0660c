/// Volumes in world space, and the geometry that every physics question comes down to.
#pragma once

#include "engine/base/math.h"

#include <optional>

namespace engine::physics {

/// A box grown by a radius. A plain box has no radius, a sphere no extents, a capsule extents along its own y only.
struct Shape {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 extents{0};  ///< Half the size along each axis.
    float radius = 0;

    static Shape box(Vec3 center, Vec3 size, Quat rotation = no_rotation);
    static Shape sphere(Vec3 center, float radius);
    /// `height` counts from tip to tip.
    static Shape capsule(Vec3 center, float radius, float height, Quat rotation = no_rotation);

    bool is_round() const { return extents.x == 0 && extents.z == 0; }
    /// True for a shape that is shrunk to a point or a line, or is not finite. Such a shape touches nothing.
    bool is_empty() const;
    Bounds bounds() const;
    bool operator==(const Shape&) const = default;
};

/// How a round shape stands to another shape.
struct Gap {
    float distance = 0;   ///< Between the surfaces; negative when they overlap.
    Vec3 point{0};        ///< The nearest point of the other shape.
    Vec3 normal{0};       ///< From that point toward the round shape.
    bool buried = false;  ///< The round shape's axis runs through the other's core, so `normal` says nothing.
};

Gap gap_between(const Shape& round, const Shape& other);

/// Shapes that merely touch do not overlap.
bool overlaps(const Shape& a, const Shape& b);

struct SurfaceHit {
    float distance;
    Vec3 normal;
};

/// Where a ray of unit direction enters the shape. A ray that starts inside does not hit it.
std::optional<SurfaceHit> intersect(const Ray& ray, float max_distance, const Shape& shape);

}  // namespace engine::physics
