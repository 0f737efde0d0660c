/*
 * Converts points between world, viewport and clip space, and tests boxes against what a view
 * sees. The viewport conversions, the projection and the pixel scale share half_extent(), so that
 * they agree for both kinds of lens. Frustum takes its planes from a matrix such as
 * world_to_clip() gives.
 */
#include "engine/render/view.h"

#include "platform/device.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float screen_depth = 4000;  // Pixels in front of and behind a screen canvas in which models may stand.

/// Half the width and height of the picture at a distance in front of the camera.
Vec2 half_extent(const View& view, float depth) {
    const Lens& lens = view.lens;
    // At 40 degrees and depth 10 the half height is 10 * tan(20 degrees) = 3.64; an orthographic
    // lens ignores the depth.
    const float half = lens.orthographic ? lens.half_height : depth * std::tan(radians(lens.field_of_view) / 2);
    return {half * static_cast<float>(view.size.x) / static_cast<float>(view.size.y), half};
}

}  // namespace

Int2 screen_size() {
    return glm::max(platform::device::screen_size(), Int2(1));
}

View View::of_screen(Int2 size) {
    const Vec2 center = Vec2(size) / 2.0f;
    // z = 0 lies midway between near 0 and far 8000, and a half height of size.y / 2 makes one
    // unit one pixel.
    return {Vec3(center, -screen_depth), no_rotation, Lens{0, true, center.y, 0, 2 * screen_depth}, size};
}

Mat4 View::world_to_clip() const {
    const Vec2 half = half_extent(*this, lens.near);
    const Mat4 projection = lens.orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::world_to_viewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    const Vec2 half = half_extent(*this, local.z);
    // A perspective picture has no extent at depth 0, so the centre is returned in place of a
    // division by zero. Behind such a camera z is negative and x and y come out mirrored.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 View::viewport_to_world(Vec3 point) const {
    return position + rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * half_extent(*this, point.z), point.z);
}

Ray View::ray_through(Vec2 viewport_point) const {
    const Vec3 origin = viewport_to_world({viewport_point, lens.near});
    return {origin, unit(viewport_to_world({viewport_point, lens.far}) - origin)};
}

float View::pixels_per_unit(Vec3 point) const {
    // Points behind the near plane count as lying on it, so that the depth does not reach zero or
    // turn negative in a perspective view.
    const float depth = std::max(dot(point - position, forward()), lens.near);
    return static_cast<float>(size.y) / (2 * half_extent(*this, depth).y);
}

std::array<Vec3, 4> View::footprint(float height) const {
    std::array<Vec3, 4> corners{Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)};
    for (Vec3& corner : corners) {
        const Vec3 from = viewport_to_world({corner.x, corner.y, lens.near});
        const Vec3 to = viewport_to_world({corner.x, corner.y, lens.far});
        // From y 10 to -10, height 0 is crossed at 10 / 20 = 0.5. A ray that does not descend
        // takes its far point, which the next line moves to the height.
        corner = to.y < from.y ? blend(from, to, (from.y - height) / (from.y - to.y)) : to;
        corner.y = height;
    }
    return corners;
}

Frustum::Frustum(const Mat4& world_to_clip) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside while x, y and z lie within -w..w, so row 3 plus or minus an axis row
        // gives a plane that is positive inside. This fits the -1..1 depth of the NO projections
        // above.
        planes_[axis * 2] = glm::row(world_to_clip, 3) + glm::row(world_to_clip, axis);
        planes_[axis * 2 + 1] = glm::row(world_to_clip, 3) - glm::row(world_to_clip, axis);
    }
}

Frustum::Overlap Frustum::overlap(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.size() * 0.5f;
    Overlap result = Overlap::all;
    for (const Vec4& plane : planes_) {
        const float inside = dot(Vec3(plane), center) + plane.w;
        const float reach = dot(glm::abs(Vec3(plane)), half);
        // Written as a negation so that a NaN counts as outside.
        if (!(inside + reach >= 0)) return Overlap::none;
        if (inside < reach) result = Overlap::part;
    }
    return result;
}

}  // namespace engine
