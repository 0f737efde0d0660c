/// Turns the finger into an invisible joystick, centred where it came down.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class InputManager : public MonoSingleton<InputManager> {
public:
    /// Told each new steering vector.
    void SetDragHandler(Owner owner, std::function<void(float x, float y)> handle);

    bool isInputEnable = true;  ///< Screens that block play switch steering off.
    Vec3 DetaPos{0};            ///< The steering vector: x sideways, y forward. Length 1 is 200 pixels; not clamped.
    Vec3 lastPosition{0};       ///< Where the finger came down, in pixels; zero for nowhere.

private:
    void update() override;

    std::function<void(float, float)> dragHandler;
    Owner drag_owner_ = no_owner;
};

}  // namespace game
