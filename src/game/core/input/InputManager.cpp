/*
 * Each frame turns the finger's offset from its landing point into a steering vector and hands it
 * to one handler.
 */
#include "game/core/input/InputManager.h"

#include "game/core/Const.h"
#include "platform/input.h"

namespace game {
namespace {

constexpr float joystick_radius_pixels = 200;

}  // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::SetDragHandler(Owner owner, std::function<void(float, float)> handle) {
    drag_owner_ = std::move(owner);
    dragHandler = std::move(handle);
}

void InputManager::update() {
    if (!Const::isGamePlaying() || !isInputEnable || !platform::input::touch_down()) {
        lastPosition = DetaPos = Vec3(0);
        return;
    }
    const Vec3 finger(platform::input::touch_position(), 0);
    // Zero marks a touch that has just begun, so its first frame steers by nothing.
    if (lastPosition == Vec3(0)) lastPosition = finger;
    // A finger 100 pixels right of its landing point gives x = 0.5.
    DetaPos = (finger - lastPosition) / joystick_radius_pixels;
    if (dragHandler && drag_owner_.alive()) dragHandler(DetaPos.x, DetaPos.y);
}

}  // namespace game
