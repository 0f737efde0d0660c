/// The flight of one piece of ore from a store to its receiver: two hops, then straight home.
#pragma once

#include "engine/base/amount.h"
#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace game {

class BuildingNewines;

/// Added to a pooled piece, and gone on arrival. Each piece of a burst carries the whole amount; the last credits it.
class RockToMove : public Component {
public:
    static constexpr int burst_size = 10;

    Signal<> arrived;  ///< In the same step as the credit.

    /// Without `mu` it flies to the backpack, and without `buildingNewines` the player gets the ore.
    void onStart(Amount rock, int nums, Vec3 start1, Vec3 start2, Vec3 start3, Ref<Object> mu = {},
                 Ref<BuildingNewines> buildingNewines = {});
    /// A point of a hop; `t` runs from 0 to 0.5.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);

private:
    void Hop(Vec3 from, Vec3 to, void (RockToMove::*next)());
    void OnDtroy();  ///< The second hop.
    void OnAn();     ///< Sets off for the target.
    Routine MoveToPosition();
    void Arrive();

    Amount roc;
    int num = 0;  ///< Its place in the burst.
    Ref<BuildingNewines> mNewines;
    Ref<Object> target_trans;
    Vec3 Vector31{0}, Vector32{0};  ///< The ends of the second hop.
};

}  // namespace game
