/// The joystick that shows under the finger while the player drives the drill. It only shows the drag and switches the
/// camera; the drill reads its direction from `InputManager`.
#pragma once

#include "engine/canvas/pointer.h"
#include "game/core/prelude.h"

namespace game {

class MinerJoystick : public PointerHandler {
public:
    void describe(Fields& fields) override;

    /// Whether a finger is on it.
    bool IsHeld() const { return background->object().active_self(); }
    /// Whether the handle is at least two thirds of the way out.
    bool GetMagnitude() const { return handle && length(handle->local_position()) >= radius * 2 / 3; }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    /// Shows the ring at its fixed place.
    void SetMode();

    bool takes_drags() const override { return true; }
    void on_pointer_down(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;

private:
    Ref<Rect> background;  ///< The ring, which appears where the finger lands.
    Ref<Object> handle;
    float radius = 10;  ///< How far the handle may leave the middle.
    float deadZone = 0;
    Vec2 fixedPosition{0};
};

}  // namespace game
