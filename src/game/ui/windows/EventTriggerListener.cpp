/*
 * Holds the handlers that do more than pass an event on: the delayed click, press and release, the
 * wheel, and arrow-key moves. The wheel is polled on each update.
 */
#include "game/ui/windows/EventTriggerListener.h"

#include "platform/input.h"

namespace game {

namespace input = platform::input;

REGISTER_COMPONENT(EventTriggerListener);
REGISTER_COMPONENT(UIEventTriggerListener);

// Takes the event by value, because the routine still needs it after the wait, when the caller's
// own may be gone.
Routine EventTriggerListener::DelayTriggerPointClick(PointerEvent data) {
    constexpr float delay_seconds = 0.125f;
    co_await seconds(delay_seconds);
    onPointerClick.emit(data);
}

void EventTriggerListener::on_pointer_down(const PointerEvent& event) {
    onPress.emit(true);
    onPointerDown.emit(event);
}

void EventTriggerListener::on_pointer_up(const PointerEvent& event) {
    onPress.emit(false);
    onPointerUp.emit(event);
}

void EventTriggerListener::update() {
    const std::optional<input::Wheel> wheel = input::wheel();
    // Each listener polls the same wheel, so only the one whose object would take a press there
    // reports it.
    if (!wheel || pointer::press_target(wheel->position) != object()) return;
    onScroll.emit({wheel->position, wheel->notches, wheel->position, pointer::hit(wheel->position)});
}

void EventTriggerListener::on_selected_step() {
    using enum input::Key;
    onUpdateSelected.emit({});
    // Opposite keys cancel out: left with right gives 0, right with up gives (1, 1).
    const Vec2 direction(input::key_pressed(right) - input::key_pressed(left),
                         input::key_pressed(up) - input::key_pressed(down));
    if (direction != Vec2(0)) onMove.emit({{}, direction});
}

}  // namespace game
