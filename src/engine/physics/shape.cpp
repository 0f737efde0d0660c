/*
 * Answers whether and where shapes meet by two routes. Where one shape is round, its axis is a
 * point or a segment, and gap_between measures from that to the other's core box, then takes off
 * both radii; two boxes go to Bullet's box detector. Rays reuse gap_between with a sphere of no
 * radius that jumps forward until it reaches the surface.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

/// Lengths below this are rounding noise.
constexpr float tolerance = 1e-4f;

// A vector times a matrix takes the dot product with each column, which undoes the rotation as the
// axes are orthonormal.
Vec3 to_local(const Shape& shape, Vec3 direction) {
    return direction * shape.axes;
}

/// The share of the way along a segment at which it comes nearest to a box around the origin.
/// The squared distance is a parabola between any two crossings of the box's planes, so each stretch is solved exactly.
float nearest_share(Vec3 start, Vec3 span, Vec3 extents) {
    std::array<float, 8> cuts{0, 1};
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        if (span[i] == 0) continue;
        for (float plane : {-extents[i], extents[i]}) {
            const float share = (plane - start[i]) / span[i];
            if (share > 0 && share < 1) cuts[count++] = share;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + count);

    float best_share = 0;
    float best_squared = INFINITY;
    for (size_t cut = 0; cut + 1 < count; ++cut) {
        // Which faces the segment lies beyond cannot change between two cuts, so the middle speaks
        // for the whole stretch.
        const float middle_share = (cuts[cut] + cuts[cut + 1]) / 2;
        const Vec3 middle = start + span * middle_share;
        float curvature = 0, slope = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(middle[i]) <= extents[i]) continue;
            curvature += span[i] * span[i];
            slope += span[i] * (start[i] - std::copysign(extents[i], middle[i]));
        }
        // The parabola's lowest point, held within the stretch. From (-2, 3, 0) with span (4, 0,
        // 0) and extents of 1, the first stretch ends at 0.25 and gives -(-4) / 16 = 0.25. No
        // curvature means a constant distance, so the middle will do.
        const float share = curvature > 0 ? std::clamp(-slope / curvature, cuts[cut], cuts[cut + 1]) : middle_share;
        const Vec3 point = start + span * share;
        const Vec3 offset = point - glm::clamp(point, -extents, extents);
        if (dot(offset, offset) < best_squared) {
            best_squared = dot(offset, offset);
            best_share = share;
        }
    }
    return best_share;
}

btVector3 to_bullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform pose_of(const Shape& shape, Vec3 origin) {
    // The axes are columns, while this constructor takes rows, hence the transpose.
    const btMatrix3x3 rows(to_bullet(shape.axes[0]), to_bullet(shape.axes[1]), to_bullet(shape.axes[2]));
    return btTransform(rows.transpose(), to_bullet(shape.center - origin));
}

bool boxes_overlap(const Shape& a, const Shape& b) {
    struct Result : btDiscreteCollisionDetectorInterface::Result {
        bool overlap = false;
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3&, const btVector3&, btScalar gap) override { overlap |= gap < -tolerance; }
    } result;
    const btBoxShape box_a(to_bullet(a.extents)), box_b(to_bullet(b.extents));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    // Measuring from a's center keeps the numbers small for boxes far from the world's origin.
    input.m_transformA = pose_of(a, a.center);
    input.m_transformB = pose_of(b, a.center);
    btBoxBoxDetector(&box_a, &box_b).getClosestPoints(input, result, nullptr);
    return result.overlap;
}

}  // namespace

Shape Shape::box(Vec3 center, Vec3 size, Quat rotation) {
    return {center, glm::mat3_cast(rotation), glm::abs(size) * 0.5f, 0};
}

Shape Shape::sphere(Vec3 center, float radius) {
    return {center, glm::mat3{1}, Vec3{0}, std::abs(radius)};
}

Shape Shape::capsule(Vec3 center, float radius, float height, Quat rotation) {
    radius = std::abs(radius);
    // Height 2 and radius 0.5 leave a half length of 0.5; a height below twice the radius gives a
    // sphere.
    return {center, glm::mat3_cast(rotation), {0, std::max(0.f, std::abs(height) / 2 - radius), 0}, radius};
}

bool Shape::is_empty() const {
    if (!std::isfinite(dot(center + extents + axes[0] + axes[1], Vec3{1}) + radius)) return true;
    // A plate of extents (1, 1, 0) has two wide axes and counts as a volume; (1, 0, 0) is a line.
    const int wide_axes = (extents.x > tolerance) + (extents.y > tolerance) + (extents.z > tolerance);
    return radius <= tolerance && wide_axes < 2;
}

Bounds Shape::bounds() const {
    const Vec3 reach =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

Gap gap_between(const Shape& round, const Shape& other) {
    Vec3 on_axis = to_local(other, round.center - other.center);
    if (round.extents.y > 0) {
        const Vec3 half_span = to_local(other, round.axes[1]) * round.extents.y;
        const Vec3 start = on_axis - half_span;
        on_axis = start + half_span * 2.f * nearest_share(start, half_span * 2.f, other.extents);
    }
    const Vec3 on_core = glm::clamp(on_axis, -other.extents, other.extents);
    const float apart = distance(on_axis, on_core);

    Gap gap;
    gap.distance = apart - round.radius - other.radius;
    // With the axis in the core the offset has almost no length, so it must not be divided by. The
    // distance is then about minus both radii, not the real depth.
    gap.buried = apart < tolerance / 10;
    gap.normal = gap.buried ? axis::up : other.axes * ((on_axis - on_core) / apart);
    gap.point = other.center + other.axes * on_core + gap.normal * other.radius;
    return gap;
}

bool overlaps(const Shape& a, const Shape& b) {
    if (a.is_round()) return gap_between(a, b).distance < 0;
    if (b.is_round()) return gap_between(b, a).distance < 0;
    return boxes_overlap(a, b);
}

std::optional<SurfaceHit> intersect(const Ray& ray, float max_distance, const Shape& shape) {
    // A convex shape lies wholly behind the plane through its nearest point, so the ray may jump to that plane.
    constexpr int max_jumps = 24;
    SurfaceHit hit{0, axis::up};
    for (int jump = 0; jump < max_jumps; ++jump) {
        const Gap gap = gap_between(Shape::sphere(ray.origin + ray.direction * hit.distance, 0), shape);
        // Close at the first look means that the ray starts inside or on the surface. Later it
        // means arrival, with the normal of the last plane jumped to.
        if (gap.distance < tolerance) return jump == 0 ? std::nullopt : std::optional(hit);
        const float approach = -dot(gap.normal, ray.direction);
        // Moving along the plane or away from it can never reach what lies behind it.
        if (approach <= 0) break;
        // At 5 from the center of a sphere of radius 1 and heading straight for it, the gap is 4
        // and the approach 1, so one jump arrives.
        hit = {hit.distance + gap.distance / approach, gap.normal};
        if (hit.distance > max_distance) break;
    }
    return std::nullopt;
}

}  // namespace engine::physics
