/// The burst of ore pieces that carries an amount into a new mine or out of it.
#pragma once

#include <functional>

#include "engine/base/amount.h"
#include "engine/render/material.h"
#include "game/core/prelude.h"

namespace game {

class BuildingNewines;

struct OreBurstPlan {
    Amount ore;
    Ref<Object> from;
    Ref<Object> over;  ///< The pieces bounce on the ground round this.
    // Without these two, the ore goes to the player.
    Ref<Object> to;
    Ref<BuildingNewines> mine;
    SharedMaterial material;
    std::function<void()> credited;  ///< Runs with the credit, unless `from` is gone by then; optional.
};

/// Ends in the step in which the last piece sets off; that one credits the ore when it arrives.
Routine OreBurst(OreBurstPlan plan);

}  // namespace game
