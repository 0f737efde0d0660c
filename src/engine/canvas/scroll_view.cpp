/*
 * Scrolls content inside its viewport and keeps a bar in step with it. Drags place the content
 * directly, while `late_update()` either measures the speed of the drag or lets the content coast
 * and spring back, then updates the bar and reports movement. `travel()`, the range of resting
 * positions, underlies dragging, coasting and the conversion to and from `position()`. The bar's
 * `changed` signal leads back to `set_position()`, so the view moves the bar with `show()`, which
 * raises nothing.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"

namespace engine {

REGISTER_COMPONENT(ScrollBar);
REGISTER_COMPONENT(ScrollView);

namespace {

// At this rate about half the speed is left after 20 steps.
constexpr float coasting_per_step = 0.965f;  // The share of its speed that coasting content keeps.
constexpr float braking_per_step = 0.6f;     // The same, beyond an end.
constexpr float spring_per_step = 0.18f;     // The share of an overshoot that is made good.
constexpr float rest_speed = 10;             // Units a second.
constexpr float rest_distance = 0.5f;
constexpr float max_overshoot = 400;
constexpr float min_handle_share = 0.08f;

Vec2 nearest_within(const Area& area, Vec2 point) {
    return glm::clamp(point, area.min, area.max);
}

}  // namespace

void ScrollBar::describe(Fields& fields) {
    Control::describe(fields);
    fields.required("handle", handle_);
    fields("vertical", vertical_);
    fields("value", value_);
}

void ScrollBar::set_value(float value) {
    // Compared after clamping, so pushing further against an end raises nothing.
    if (clamp01(value) == value_) return;
    show(value, visible_share_);
    changed.emit(value_);
}

void ScrollBar::show(float value, float visible_share) {
    value_ = clamp01(value);
    visible_share_ = std::max(clamp01(visible_share), min_handle_share);
    if (!handle_) return;
    Vec2 min(0), max(1);
    // The flag serves as the index: false is x, true is y. A value of 0.5 with a visible share of
    // 0.2 puts the handle between 0.4 and 0.6.
    min[vertical_] = value_ * (1 - visible_share_);
    max[vertical_] = min[vertical_] + visible_share_;
    handle_->set_anchors(min, max);
}

void ScrollBar::on_drag(const PointerEvent& event) {
    // The room the handle has to move: a bar 200 long with a share of 0.25 leaves 150, so a drag
    // of 15 changes the value by 0.1.
    const float travel = rect().extent()[vertical_] * (1 - visible_share_);
    if (!is_usable() || travel <= 0) return;
    // Converting both ends of the movement, rather than the delta, takes the bar's scale and
    // rotation into account.
    const Vec2 moved = rect().screen_to_local(event.position) - rect().screen_to_local(event.position - event.delta);
    set_value(value_ + moved[vertical_] / travel);
}

void ScrollBar::on_enable() {
    Control::on_enable();
    show(value_, visible_share_);
}

void ScrollView::describe(Fields& fields) {
    fields.required("content", content_);
    fields("bar", bar_);
    fields("horizontal", horizontal_);
    fields("vertical", vertical_);
}

Ref<Rect> ScrollView::viewport() const {
    return content_->object().parent()->require<Rect>();
}

Area ScrollView::travel() const {
    const Area view = viewport()->area();
    const Area own = content_->area();
    const Vec2 anchored = content_->anchored_position();
    const Vec2 shift = anchored - Vec2(content_->object().local_position());
    // Content smaller than the view rests at its top left.
    const Vec2 at_max = view.max - own.max + shift, at_min = view.min - own.min + shift;
    // `at_max` aligns the top right corners and `at_min` the bottom left ones. With centred pivots
    // and anchors, content 300 high in a view of 100 ranges from -100, showing its top, to 100,
    // showing its bottom.
    const Area range{{std::min(at_max.x, at_min.x), at_max.y}, {at_min.x, std::max(at_min.y, at_max.y)}};
    // An axis that does not scroll gets its current position as both limits, so nothing moves it.
    return {glm::mix(anchored, range.min, axes()), glm::mix(anchored, range.max, axes())};
}

Vec2 ScrollView::position() const {
    const Area range = travel();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        const float span = range.size()[axis];
        // Runs backwards, because content moves down to show its top. An axis without travel keeps
        // the default, left or top.
        if (span > 0) position[axis] = (range.max[axis] - content_->anchored_position()[axis]) / span;
    }
    return position;
}

void ScrollView::set_position(Vec2 position) {
    content_->set_anchored_position(travel().at(1.0f - position));
    velocity_ = Vec2(0);
}

void ScrollView::on_start() {
    // Keeps the first `late_update()` from taking the starting place for a movement.
    last_place_ = content_->anchored_position();
    if (bar_) bar_->changed.connect(this, [this](float value) { set_position(Vec2(value)); });
}

void ScrollView::on_disable() {
    // A disabled view is sent no `on_drag_end`, so the flag would otherwise stay set.
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollView::on_drag_begin(const PointerEvent& event) {
    dragging_ = true;
    // Keeping this offset stops the content from jumping to the finger.
    grip_ = content_->anchored_position() - viewport()->screen_to_local(event.position);
}

void ScrollView::on_drag(const PointerEvent& event) {
    const Vec2 wanted = viewport()->screen_to_local(event.position) + grip_;
    const Vec2 allowed = nearest_within(travel(), wanted);
    const Vec2 beyond = (wanted - allowed) * axes() * 0.6f;
    // Resistance grows with the pull and the overshoot stays below `max_overshoot`: 200 past an
    // end becomes 120, then 120 / 1.3, about 92.
    content_->set_anchored_position(allowed + beyond / (1.0f + glm::abs(beyond) / max_overshoot));
}

void ScrollView::on_drag_end(const PointerEvent&) {
    dragging_ = false;
    released.emit();
}

void ScrollView::coast() {
    Vec2 place = content_->anchored_position() + velocity_ * axes() * step_seconds;
    const Vec2 back = nearest_within(travel(), place) - place;
    const bool outside = back != Vec2(0);
    velocity_ *= outside ? braking_per_step : coasting_per_step;
    if (length(velocity_) < rest_speed) velocity_ = Vec2(0);
    // An overshoot of 50 shrinks by 9 in a step; below `rest_distance` it is closed at once, as a
    // fixed share would never quite finish.
    place += length(back) < rest_distance ? back : back * spring_per_step;
    content_->set_anchored_position(place);
}

void ScrollView::late_update() {
    if (dragging_) {
        // Smoothed over steps. A finger held still feeds in zeros, so letting go after a pause
        // hardly flings the content.
        velocity_ = blend(velocity_, (content_->anchored_position() - last_place_) / step_seconds, 0.3f);
    } else {
        coast();
    }
    // `set_value()` here would raise `changed`, and `set_position()` would then cancel the
    // coasting.
    if (bar_) bar_->show(position()[vertical_], (viewport()->extent() / content_->extent())[vertical_]);
    const Vec2 place = content_->anchored_position();
    if (std::exchange(last_place_, place) != place) scrolled.emit(position());
}

}  // namespace engine
