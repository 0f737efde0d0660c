/// What a graphic draws with: the painter, and all that the objects above the graphic do to it.
#pragma once

#include "engine/render/painter.h"

namespace engine {

struct Brush {
    Painter& painter;
    Paint paint;        ///< Its transform and clip are those of the canvas.
    Mat4 placement{1};  ///< From the graphic's space to the canvas's.
    float opacity = 1;
    Color tint;

    /// Takes corners in the graphic's own space, four to a quad, and changes them.
    void quads(std::span<PaintVertex> corners) const {
        for (PaintVertex& corner : corners) {
            corner.position = Vec3(placement * Vec4(corner.position, 1));
            corner.color = corner.color * tint.with_alpha(tint.a * opacity);
        }
        if (!corners.empty()) painter.quads(paint, corners);
    }

    /// How many pixels one of the graphic's units covers.
    float pixels_per_unit() const {
        const Mat4 to_world = paint.transform * placement;
        return length(Vec3(to_world[1])) * painter.pixels_per_unit(Vec3(to_world[3]));
    }
};

}  // namespace engine
