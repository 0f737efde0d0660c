/*
 * Turns the one touch and the enter and escape keys into calls on pointer handlers. A `Gesture` is
 * made when a finger lands, follows it step by step and is ended when it lifts or vanishes; it
 * decides at landing which objects take the press and the drag. The pressed object also becomes
 * the selection, which outlives the gesture and receives the key events. The touch is routed
 * before the keys, so a selection made in a step already gets `on_selected_step` in that step.
 */
#include "engine/canvas/pointer.h"

#include "engine/scene/frame.h"
#include "platform/device.h"
#include "platform/input.h"

namespace engine {

REGISTER_COMPONENT(PointerListener);

namespace {

namespace input = platform::input;

constexpr int long_press_steps = steps_per_second / 2;
constexpr float drag_threshold = 0.02f;  // Of the screen's width.

/// Calls a member on every running handler of an object, which may be gone or go meanwhile.
template <class Member, class... Args>
void send(const Ref<Object>& target, Member member, const Args&... args) {
    if (!target) return;
    for (const Ref<PointerHandler>& handler : target->get_all<PointerHandler>()) {
        // Checked anew for each handler, because the callback of an earlier one may have destroyed
        // or stopped the next.
        if (handler && handler->is_running()) guarded(handler.get(), [&] { ((*handler).*member)(args...); });
    }
}

Ref<Object> nearest_taker(Ref<Object> object, bool (PointerHandler::*takes)() const) {
    for (; object; object = object->parent()) {
        for (const Ref<PointerHandler>& handler : object->get_all<PointerHandler>()) {
            // A handler that is not running is passed over, so the touch can fall through to an
            // ancestor.
            if (handler->is_running() && ((*handler).*takes)()) return object;
        }
    }
    return {};
}

/// One touch, from landing to lifting.
class Gesture {
public:
    explicit Gesture(Vec2 position) : event_{position, Vec2(0), position, pointer::hit(position)} {
        on_canvas_ = static_cast<bool>(event_.hit);
        // Both takers are chosen once, at landing, and may differ: on an item inside a scroll
        // view, the item can take the press and the view the drag.
        pressed_ = nearest_taker(event_.hit, &PointerHandler::takes_presses);
        dragged_ = nearest_taker(event_.hit, &PointerHandler::takes_drags);
    }

    bool on_canvas() const { return on_canvas_; }
    const Ref<Object>& pressed() const { return pressed_; }

    void enter() { hover(pressed_); }
    void press() { send(pressed_, &PointerHandler::on_pointer_down, event_); }

    void follow(const input::Touch& touch) {
        event_.position = touch.position;
        event_.delta = touch.delta;
        // An object that was deactivated under the finger leaves the gesture here, so neither a
        // release nor a click follows.
        if (pressed_ && !pressed_->is_active()) pressed_ = nullptr;
        // A resting finger is not tested again, even if something moves beneath it.
        if (on_canvas_ && touch.delta != Vec2(0)) {
            hover(pointer::press_target(touch.position));
            drag();
        }
        // Equality with the count makes this fire at most once. If the finger is elsewhere at that
        // very step, the long press is lost for this gesture.
        if (++steps_ == long_press_steps && !dragging_ && hovered_ == pressed_) {
            send(pressed_, &PointerHandler::on_long_press, event_);
        }
    }

    void end(bool may_click) {
        // Decided before `on_pointer_up`, whose handlers may move or hide what lies under the
        // finger.
        const bool clicks = may_click && pressed_ && pointer::press_target(event_.position) == pressed_;
        send(pressed_, &PointerHandler::on_pointer_up, event_);
        if (clicks) send(pressed_, &PointerHandler::on_click, event_);
        if (dragging_) send(dragged_, &PointerHandler::on_drag_end, event_);
        hover(nullptr);
    }

private:
    void hover(const Ref<Object>& target) {
        if (target == hovered_) return;
        send(std::exchange(hovered_, target), &PointerHandler::on_pointer_exit, event_);
        send(hovered_, &PointerHandler::on_pointer_enter, event_);
    }

    void drag() {
        if (!dragged_) return;
        if (!dragging_) {
            const float threshold = drag_threshold * platform::device::screen_size().x;
            // Measured in a straight line from the landing point: on a screen 1000 pixels wide, a
            // drag starts 20 pixels away. After that, coming back does not stop it.
            if (distance(event_.position, event_.press_position) < threshold) return;
            dragging_ = true;
            // Emptying `pressed_` also rules out a second release and a click in `end()`.
            if (pressed_ != dragged_) send(std::exchange(pressed_, nullptr), &PointerHandler::on_pointer_up, event_);
            send(dragged_, &PointerHandler::on_drag_begin, event_);
        }
        send(dragged_, &PointerHandler::on_drag, event_);
    }

    PointerEvent event_;
    Ref<Object> pressed_, dragged_, hovered_;
    bool on_canvas_ = false;
    bool dragging_ = false;
    int steps_ = 0;
};

std::optional<Gesture> gesture;
bool touch_is_on_canvas = false;  // Outlasts the gesture by the step in which the finger lifts.
Ref<Object> selection;

void select(const Ref<Object>& target) {
    if (target == selection) return;
    send(std::exchange(selection, target), &PointerHandler::on_deselect);
    send(selection, &PointerHandler::on_select);
}

void end_gesture(bool may_click) {
    // The gesture is moved out first, so `gesture` is already empty while the handlers run.
    if (auto ending = std::exchange(gesture, std::nullopt)) ending->end(may_click);
}

void route_touch() {
    const std::optional<input::Touch> touch = input::touch();
    if (!touch) {
        end_gesture(false);
        touch_is_on_canvas = false;
    } else if (touch->phase == input::Phase::began) {
        end_gesture(false);
        gesture.emplace(touch->position);
        touch_is_on_canvas = gesture->on_canvas();
        gesture->enter();
        select(gesture->pressed());
        gesture->press();
    } else if (gesture) {
        gesture->follow(*touch);
        // A touch that stops in another phase than `ended` still gets its release, but no click.
        if (!touch->is_down()) end_gesture(touch->phase == input::Phase::ended);
    }
}

void route_keys() {
    // Dropped without `on_deselect`.
    if (selection && !selection->is_active()) selection = nullptr;
    send(selection, &PointerHandler::on_selected_step);
    if (input::key_pressed(input::Key::enter)) send(selection, &PointerHandler::on_submit);
    if (input::key_pressed(input::Key::escape)) send(selection, &PointerHandler::on_cancel);
}

void route_input() {
    route_touch();
    route_keys();
}

void forget_input() {
    // Discards the gesture without telling its handlers; the selection stays.
    gesture.reset();
    touch_is_on_canvas = false;
}

const System routing(Phase::input, route_input, forget_input);

}  // namespace

bool pointer::began_on_canvas() {
    return touch_is_on_canvas;
}

Ref<Object> pointer::selected() {
    return selection;
}

}  // namespace engine
