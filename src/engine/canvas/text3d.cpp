/*
 * Lays out a label and draws it so that its `align_` point falls on the object's origin. In the
 * world it builds its own brush; on a canvas it is painted through the overload that takes one.
 */
#include "engine/canvas/text3d.h"

#include "engine/assets/fields.h"
#include "engine/canvas/brush.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/stage.h"

namespace engine {

REGISTER_COMPONENT(Text3D);

void Text3D::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("text", text_);
    fields("color", color_);
    fields("font_size", font_size_);
    fields("max_width", max_width_);
    fields("align", align_);
    fields("faces_camera", faces_camera_);
    fields("on_top", on_top_);
    fields("outline", outline_);
}

Area Text3D::text_area() const {
    // With no lower limit a text shrinks as far as `max_width_` demands; without that width the
    // box is unbounded and nothing shrinks.
    TextFormat format{.size = font_size_, .min_size = 0, .wrap = false, .align = align_.x};
    if (max_width_ > 0) format.box.x = max_width_;
    const Vec2 extent = lettering_.layout(text_, format).extent;
    // An extent of 4 by 1 aligned at 0.5 runs from (-2, -0.5) to (2, 0.5).
    return {-extent * align_, extent * (1.0f - align_)};
}

Bounds Text3D::world_bounds() {
    // A generous guess, so that a label out of view is never shaped.
    const float reach = font_size_ * static_cast<float>(text_.size());
    // One em for each byte, markup included: 10 bytes at size 0.5 reach 5 units.
    return stage::bounds_when_turned(object(), {Vec2(0), Vec2(reach, font_size_)});
}

void Text3D::paint(Painter& painter) {
    // The canvas draws it already; going on would draw it twice.
    if (Canvas::of(object())) return;
    const Mat4 placement =
        faces_camera_ ? stage::facing_matrix(object(), painter.eye_rotation()) : object().world_matrix();
    Brush brush{.painter = painter, .paint = {.transform = placement, .on_top = on_top_}};
    paint(brush);
}

void Text3D::paint(Brush& brush) {
    lettering_.paint(brush, text_area().min, color_, outline_);
}

}  // namespace engine
