/*
 * Turns pointer events into clicks, long presses and the squash animation, and lets a toggle
 * replace what a click does. `on_click` goes through the virtual `click`, so a tap and a call from
 * code act alike.
 */
#include "engine/canvas/button.h"

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::describe(Fields& fields) {
    Control::describe(fields);
    fields("squash", squash_);
}

void Button::click() {
    if (is_usable()) clicked.emit();
}

float Button::drawn_scale() const {
    constexpr float press_seconds = 0.05f, spring_seconds = 0.3f;
    const auto elapsed = static_cast<float>(real_time() - changed_at_);
    if (state() == State::pressed) return 1 - squash_ * clamp01(elapsed / press_seconds);
    const float sprung = clamp01(elapsed / spring_seconds);
    // A damped swing back to full size. With a squash of 0.08 the scale is 0.92 at release, 1
    // after 0.06 s, about 1.03 after 0.12 s and 1 again at 0.3 s.
    return 1 - squash_ * (1 - sprung) * (1 - sprung) * std::cos(2.5f * pi * sprung);
}

void Button::on_pointer_down(const PointerEvent& event) {
    Control::on_pointer_down(event);
    spent_on_long_press_ = false;
    if (state() == State::pressed) changed_at_ = real_time();
}

void Button::on_pointer_up(const PointerEvent& event) {
    // Read before `Control` handles the release, since the state may no longer be `pressed`
    // afterwards.
    if (state() == State::pressed) changed_at_ = real_time();
    Control::on_pointer_up(event);
}

void Button::on_long_press(const PointerEvent&) {
    spent_on_long_press_ = is_usable() && !long_pressed.empty();
    if (spent_on_long_press_) long_pressed.emit();
}

void Button::on_click(const PointerEvent&) {
    if (!spent_on_long_press_) click();
}

void Toggle::describe(Fields& fields) {
    Button::describe(fields);
    fields("on", on_);
    fields("exclusive", exclusive_);
    fields("on_look", on_look_);
    fields("off_look", off_look_);
}

void Toggle::set_on(bool on) {
    if (on == on_) return;
    // Set before the siblings are switched off, so their `changed` listeners already find this one
    // on.
    on_ = on;
    if (on && exclusive_ && object().parent()) {
        for (const Ref<Object>& sibling : object().parent()->children()) {
            const Ref<Toggle> other = sibling ? sibling->get<Toggle>() : nullptr;
            if (other && other != this && other->exclusive_) other->set_on(false);
        }
    }
    show();
    changed.emit(on);
}

void Toggle::click() {
    if (!is_usable()) return;
    // An exclusive toggle that is on stays on when clicked: `clicked` is raised, `changed` is not.
    set_on(exclusive_ || !on_);
    clicked.emit();
}

void Toggle::show() {
    if (on_look_) on_look_->set_active(on_);
    if (off_look_) off_look_->set_active(!on_);
}

}  // namespace engine
