/// The two ways in which dropped things travel: a jump to the ground, and the flight home to a carrier.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace game::flights {

/// The straight line from `start` to `end`, lifted by up to `height` at t = 0.5.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);

/// Carries the object of `mover` over a one-second arc.
Tween Jump(Component& mover, Vec3 start, Vec3 end);

/// A flight that gathers speed with every step.
class Homing {
public:
    static constexpr float usual_reach = 0.5f;

    /// Moves the object for one step; true once it is within `reach` of the target.
    bool Step(Object& object, Vec3 target, float reach = usual_reach);

private:
    float speed_ = 8;  ///< Units a second.
};

/// Whether a drop that was marked to be collected at once may set off: not while a tidal wave runs.
bool MayCollectAtOnce(bool marked);
/// Turns a coin that lies waiting, by one step's worth.
void Spin(Object& coin);
/// What a health bottle does.
void HealPlayer();

}  // namespace game::flights
