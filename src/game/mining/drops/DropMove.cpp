/*
 * Throws an object along an arc, lets it lie, then shrinks it and flies it to the backpack. The
 * longer `onStart` keeps the trigger zone off during the jump; after that, the player's touch and
 * the end of the flight both lead to `PickUp`.
 */
#include "game/mining/drops/DropMove.h"

#include "engine/physics/collider.h"
#include "engine/scene/delayed_call.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/Flights.h"

namespace game {

REGISTER_COMPONENT(DropMove);

namespace {

constexpr float lying_seconds = 10;
constexpr float shrink_seconds = 2, shrunk_scale = 0.1f;
constexpr float reach = 0.3f;

}  // namespace

void DropMove::onStart(Vec3 start1, Vec3 start2, Owner owner, std::function<void()> action) {
    owner_ = std::move(owner);
    _action = std::move(action);
    const Ref<BoxCollider> zone = object().require<BoxCollider>();
    zone->set_enabled(false);
    flights::Jump(*this, start1, start2).then(this, [this, zone] {
        zone->set_enabled(true);
        call_after(lying_seconds, this, [this] { start_routine(sds()); });
    });
}

void DropMove::onStart(Vec3 start1, Vec3 start2) {
    flights::Jump(*this, start1, start2);
}

Routine DropMove::sds() {
    // The shrinking is not awaited, so it runs alongside the flight, which may arrive before the
    // two seconds are over.
    tween::scale(object(), shrunk_scale, shrink_seconds);
    flights::Homing homing;
    while (!homing.Step(object(), GameInTheOre::Instance->intheore->position(), reach)) co_await next_frame();
    PickUp();
}

void DropMove::on_trigger_enter(Collider& other) {
    if (other.object().has_tag("Player")) PickUp();
}

void DropMove::PickUp() {
    // Emptying `_action` before the call makes a second pickup do nothing, since touch and arrival
    // can both come here. The action is dropped unrun if its owner is gone.
    const auto action = std::exchange(_action, nullptr);
    if (action && owner_.alive()) action();
}

}  // namespace game
