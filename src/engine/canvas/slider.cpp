/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle. Touches,
 * range changes and callers all go through `set_value()`, which redraws before it signals.
 */
#include "engine/canvas/slider.h"

#include "engine/assets/fields.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::describe(Fields& fields) {
    Control::describe(fields);
    fields("value", value_);
    fields("min", min_);
    fields("max", max_);
    fields("whole_numbers", whole_numbers_);
    fields("vertical", vertical_);
    fields("draggable", draggable_);
    fields("fill", fill_);
    fields("handle", handle_);
}

void Slider::set_value(float value) {
    value = std::max(min_, std::min(value, max_));
    if (whole_numbers_) value = std::round(value);
    const bool differs = std::exchange(value_, value) != value;
    // Needed even for an equal value, since `set_range()` may have changed its share.
    show();
    if (differs) changed.emit(value);
}

void Slider::set_range(float min, float max) {
    min_ = min;
    max_ = max;
    set_value(value_);
}

float Slider::share() const {
    // An empty range gives 0 instead of dividing by zero.
    return max_ > min_ ? clamp01((value_ - min_) / (max_ - min_)) : 0;
}

void Slider::on_pointer_down(const PointerEvent& event) {
    Control::on_pointer_down(event);
    // A press alone moves the value to the finger.
    on_drag(event);
}

void Slider::on_drag(const PointerEvent& event) {
    if (!is_usable()) return;
    Rect& track = handle_ ? *handle_->object().parent()->require<Rect>() : rect();
    // On a track from -100 to 100, a finger at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const Vec2 shares = (track.screen_to_local(event.position) - track.area().min) / track.extent();
    set_value(blend(min_, max_, shares[vertical_]));
}

void Slider::on_enable() {
    Control::on_enable();
    show();
}

void Slider::show() {
    const auto along = [&](Vec2 anchor, float share) {
        anchor[vertical_] = share;
        return anchor;
    };
    if (fill_) fill_->set_anchors(Vec2(0), along(Vec2(1), share()));
    // The anchors across the slider keep their values.
    if (handle_) handle_->set_anchors(along(handle_->anchor_min(), share()), along(handle_->anchor_max(), share()));
}

}  // namespace engine
