/// The finger on the canvases: what it hits, and the events that follow. All of it goes on at time scale 0.
#pragma once

#include "engine/canvas/rect.h"
#include "engine/scene/signal.h"

#include <optional>

namespace engine {

/// Positions are pixels from the bottom left; `Rect::screen_to_local` converts them.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 press_position{0};
    Ref<Object> hit;  ///< What the finger landed on.
};

/// The base of components that answer the finger. A press goes to the nearest object, from the one that was hit
/// upward, that has a handler which takes presses; a drag likewise. A drag that goes to another object ends the press.
class PointerHandler : public Element {
public:
    virtual bool takes_presses() const { return true; }
    virtual bool takes_drags() const { return false; }
    /// Where a touch hits it, in its own space.
    virtual Area touch_area() const { return rect().area(); }

    virtual void on_pointer_enter(const PointerEvent&) {}
    virtual void on_pointer_down(const PointerEvent&) {}
    /// Once, when the finger has stayed on it for half a second.
    virtual void on_long_press(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    /// After `on_pointer_up`, if the finger lifted on it.
    virtual void on_click(const PointerEvent&) {}
    virtual void on_pointer_exit(const PointerEvent&) {}

    virtual void on_drag_begin(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    virtual void on_drag_end(const PointerEvent&) {}

    /// The object that was pressed last is the selected one, until the finger lands elsewhere.
    virtual void on_select() {}
    virtual void on_deselect() {}
    /// Every step while it is selected.
    virtual void on_selected_step() {}
    /// The enter and escape keys, while it is selected.
    virtual void on_submit() {}
    virtual void on_cancel() {}
};

/// Pointer events as signals. It takes drags once anyone listens for them.
class PointerListener : public PointerHandler {
public:
    Signal<const PointerEvent&> entered, pressed, long_pressed, released, clicked, exited;
    Signal<const PointerEvent&> drag_began, dragged, drag_ended;

    bool takes_drags() const override { return !drag_began.empty() || !dragged.empty() || !drag_ended.empty(); }
    void on_pointer_enter(const PointerEvent& event) override { entered.emit(event); }
    void on_pointer_down(const PointerEvent& event) override { pressed.emit(event); }
    void on_long_press(const PointerEvent& event) override { long_pressed.emit(event); }
    void on_pointer_up(const PointerEvent& event) override { released.emit(event); }
    void on_click(const PointerEvent& event) override { clicked.emit(event); }
    void on_pointer_exit(const PointerEvent& event) override { exited.emit(event); }
    void on_drag_begin(const PointerEvent& event) override { drag_began.emit(event); }
    void on_drag(const PointerEvent& event) override { dragged.emit(event); }
    void on_drag_end(const PointerEvent& event) override { drag_ended.emit(event); }
};

namespace pointer {

/// The topmost object that catches a touch at a screen point; empty when the touch would reach the world.
Ref<Object> hit(Vec2 screen_point);
/// The object whose handlers a touch there would press.
Ref<Object> press_target(Vec2 screen_point);
/// Where to touch an object to press it or the control that it is part of: its centre. Nothing while it is hidden,
/// off the screen, covered or disabled.
std::optional<Vec2> tap_point(const Object& target);
/// Whether the finger of this step first landed on a canvas.
bool began_on_canvas();
Ref<Object> selected();

}  // namespace pointer
}  // namespace engine
