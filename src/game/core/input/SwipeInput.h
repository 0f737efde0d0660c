/// The framework's own input manager: reports sideways swipes, step by step.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game::framework {

class InputManager : public MonoSingleton<InputManager> {
public:
    /// Told each step's movement as a share of the screen's width.
    void SetDragHandler(Owner owner, std::function<void(float share)> handle);

    bool isInputEnable = true;  ///< Also set by the message "InputIsEnable".
    float deltaX = 0;           ///< The last step's movement, in pixels.
    Vec3 lastPosition{0};       ///< The finger's previous place; zero for nowhere.

private:
    void on_start() override;
    void fixed_update() override;

    std::function<void(float)> dragHandler;
    Owner drag_owner_ = no_owner;
};

}  // namespace game::framework
