/// A newly forged weapon: it jumps out of the smithy and waits to be picked up, then flies to the player by itself.
#pragma once

#include <functional>

#include "game/core/prelude.h"

namespace game {

class DropMove : public Component {
public:
    /// `action` runs once, when it is picked up.
    void onStart(Vec3 start1, Vec3 start2, Owner owner, std::function<void()> action);
    void onStart(Vec3 start1, Vec3 start2);

    void on_trigger_enter(Collider& other) override;

private:
    Routine sds();  ///< Shrinks and flies to the backpack.
    void PickUp();

    std::function<void()> _action;
    Owner owner_ = no_owner;
};

}  // namespace game
