/*
 * Turns pointer and selection events into a state and reports it through on_state. The handlers
 * set touched_, held_ and selected_, and refresh_state derives the state from these and
 * interactable_. Groups above count in is_usable, and so in whether a press is held, but do not
 * make the state disabled.
 */
#include "engine/canvas/control.h"

#include "engine/assets/fields.h"
#include "engine/canvas/group.h"

namespace engine {

void Control::describe(Fields& fields) {
    fields("interactable", interactable_);
    fields("greys", greys_);
    fields("min_touch_size", min_touch_size_);
    fields("tints", tints_);
}

void Control::set_interactable(bool interactable) {
    interactable_ = interactable;
    refresh_state();
}

bool Control::is_usable() const {
    if (!interactable_ || !is_running()) return false;
    for (Ref<Object> above = object(); above; above = above->parent()) {
        const Ref<Group> group = above->get<Group>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

Area Control::touch_area() const {
    const Area area = rect().area();
    // With a minimum of 120, a control of 60 by 200 grows by 30 to the left and right; the
    // negative -40 for its height is raised to 0.
    return area.grown(glm::max(Vec2(0), (min_touch_size_ - area.size()) * 0.5f));
}

void Control::on_pointer_enter(const PointerEvent&) {
    touched_ = true;
    refresh_state();
}

void Control::on_pointer_down(const PointerEvent&) {
    held_ = is_usable();
    refresh_state();
}

void Control::on_pointer_up(const PointerEvent&) {
    held_ = false;
    refresh_state();
}

void Control::on_pointer_exit(const PointerEvent&) {
    touched_ = false;
    refresh_state();
}

void Control::on_select() {
    selected_ = true;  // It shows with the press that follows at once.
}

void Control::on_deselect() {
    selected_ = false;
    refresh_state();
}

void Control::on_enable() {
    state_ = present_state();
    on_state(state_);
}

void Control::on_disable() {
    touched_ = held_ = selected_ = false;
}

Control::State Control::present_state() const {
    if (!interactable_) return State::disabled;
    // A finger that slides off ends the pressed look, and sliding back restores it, as held_ lasts
    // until the finger lifts.
    if (held_ && touched_) return State::pressed;
    if (selected_) return State::selected;
    return touched_ ? State::highlighted : State::normal;
}

void Control::refresh_state() {
    if (std::exchange(state_, present_state()) != present_state() && is_running()) on_state(state_);
}

}  // namespace engine
