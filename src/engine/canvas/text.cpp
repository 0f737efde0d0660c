/*
 * Joins the text's settings to its `Lettering`, which keeps the finished layout. Measuring,
 * resizing and painting all go through `layout()`, which passes the current settings and rectangle
 * each time.
 */
#include "engine/canvas/text.h"

#include "engine/assets/fields.h"
#include "engine/canvas/brush.h"

namespace engine {

REGISTER_COMPONENT(Text);

void Text::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("text", text_);
    fields("font", font_);
    fields("font_size", font_size_);
    fields("shrink", shrink_);
    fields("align", align_);
    fields("wrap", wrap_);
    fields("markup", markup_);
    fields("max_width", max_width_);
    fields("outline", outline_);
}

const TextLayout& Text::layout() const {
    const Vec2 extent = rect().extent();
    return lettering_.layout(text_, {.size = font_size_,
                                     .min_size = font_size_ * shrink_,
                                     .box = {max_width_ > 0 ? max_width_ : extent.x, extent.y},
                                     .wrap = wrap_,
                                     .markup = markup_,
                                     .align = align_.x,
                                     .font = font_});
}

Area Text::text_area() const {
    const Vec2 extent = layout().extent;
    // The same share of text and rectangle meet: at 0.5, a text 120 wide in a rectangle 200 wide
    // starts at 40.
    const Vec2 min = rect().area().at(align_) - extent * align_;
    return {min, min + extent};
}

void Text::prepare() {
    // The layout takes its width from `max_width_` here, so the new extent does not feed back into
    // the wrapping.
    if (max_width_ > 0) rect().set_extent({layout().extent.x, rect().extent().y});
}

void Text::paint(Brush& brush) {
    // `text_area()` also refreshes the layout that `lettering_` is about to draw.
    lettering_.paint(brush, text_area().min, color(), outline_);
}

}  // namespace engine
