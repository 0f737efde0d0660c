/*
 * Each fixed step measures how far the finger moved sideways since the step before and passes that
 * to one handler, unless a message has switched input off.
 */
#include "game/core/input/SwipeInput.h"

#include "engine/scene/messages.h"
#include "game/core/EMessageType.h"
#include "platform/device.h"
#include "platform/input.h"

namespace game::framework {

// Content knows the joystick by the class's own name.
using SwipeInput = InputManager;
REGISTER_COMPONENT(SwipeInput);

void InputManager::SetDragHandler(Owner owner, std::function<void(float)> handle) {
    drag_owner_ = std::move(owner);
    dragHandler = std::move(handle);
}

void InputManager::on_start() {
    messages::listen(EMessageType::InputIsEnable, this,
                     [this](const Message& message) { isInputEnable = message.as<bool>(); });
}

void InputManager::fixed_update() {
    if (!isInputEnable || !platform::input::touch_down()) {
        // Forgetting the place on release keeps the gap between two touches from counting as a
        // swipe.
        lastPosition = Vec3(0);
        return;
    }
    const Vec3 finger(platform::input::touch_position(), 0);
    const auto width = static_cast<float>(platform::device::screen_size().x);
    if (lastPosition == Vec3(0)) lastPosition = finger;
    deltaX = finger.x - lastPosition.x;
    if (deltaX > width) return;
    // On a screen 1000 pixels wide, a move from 300 to 350 is reported as 0.05.
    if (dragHandler && drag_owner_.alive()) dragHandler(deltaX / width);
    lastPosition = finger;
}

}  // namespace game::framework
