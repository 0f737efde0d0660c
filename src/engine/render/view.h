/// What a camera sees at one moment, and the conversions between world, viewport and screen.
#pragma once

#include "engine/base/math.h"

#include <array>

namespace engine {

/// In pixels, and never zero.
Int2 screen_size();

struct Lens {
    float field_of_view = 40;  ///< Degrees from the bottom of the picture to the top.
    bool orthographic = false;
    float half_height = 5;  ///< Of an orthographic picture, in world units.
    float near = 1, far = 300;
};

struct View {
    Vec3 position{0};
    Quat rotation = no_rotation;
    Lens lens;
    Int2 size{540, 960};  ///< Pixels.

    /// The view in which screen canvases lie: one unit is one pixel from the bottom left.
    static View of_screen(Int2 size);

    Vec3 forward() const { return rotation * axis::forward; }
    Mat4 world_to_clip() const;
    /// x and y run from 0 to 1 from the bottom left; z is the distance in front of the camera, in world units.
    Vec3 world_to_viewport(Vec3 point) const;
    Vec3 viewport_to_world(Vec3 point) const;
    /// From the near plane through a point of the viewport.
    Ray ray_through(Vec2 viewport_point) const;
    float pixels_per_unit(Vec3 point) const;
    /// The four corners of what is seen of a level plane, round the edge; cut off at the far plane.
    std::array<Vec3, 4> footprint(float height) const;
};

/// The six planes round what a view sees.
class Frustum {
public:
    enum class Overlap { none, part, all };

    explicit Frustum(const Mat4& world_to_clip);
    Overlap overlap(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
