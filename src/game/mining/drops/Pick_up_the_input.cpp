#include "game/mining/drops/Pick_up_the_input.h"

#include "engine/scene/frame.h"
#include "game/mining/drops/ObjPool.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(Pick_up_the_input);

namespace {

constexpr float speed = 8;  // Units a second.
constexpr float min_distance = 0.5f;
constexpr float launch_pitch = 45, steepest_pitch = 42;  // Degrees.

}  // namespace

void Pick_up_the_input::OnRock(const Ref<Object>& layerIndex) {
    start_routine(Deliver(layerIndex));
}

void Pick_up_the_input::OnGold(Amount bglod, const Ref<Object>& layerIndex, const Ref<Object>& layerIndex1) {
    mGold = bglod;
    UIOre::I().LaunchGold(mGold);
    start_routine(Fetch(layerIndex, layerIndex1));
}

Routine Pick_up_the_input::Deliver(Ref<Object> building) {
    co_await Arc(building, distance(object().position(), building->position()));
    Finish();
}

Routine Pick_up_the_input::Fetch(Ref<Object> first, Ref<Object> second) {
    const float second_span = distance(first->position(), second->position());
    co_await Arc(first, distance(object().position(), first->position()));
    co_await Arc(second, second_span);
    UIOre::I().LandGold(std::exchange(mGold, 0));
    Finish();
}

// It sets off nose-up and levels out as it closes in.
Routine Pick_up_the_input::Arc(Ref<Object> target, float span) {
    Object& flier = object();
    for (bool arrived = false; target && !arrived;) {
        const float left = distance(flier.position(), target->position());
        const float share_left = left < span ? left / span : 1;
        flier.look_at(target->position());
        flier.rotate({-std::min(launch_pitch * share_left, steepest_pitch), 0, 0});
        flier.set_position(flier.position() + flier.forward() * std::min(speed * delta_time(), left));
        arrived = left < min_distance;
        co_await next_frame();
    }
}

void Pick_up_the_input::Finish() {
    destroy();
    ObjPool::Instance().Recycle(object());
}

// The ore for this gold has been taken already, so a coin that goes with its scene still pays. One that goes with the
// app stays owed, and the next run pays it.
void Pick_up_the_input::on_destroy() {
    if (mGold > 0 && !is_shutting_down()) UIOre::I().LandGold(std::exchange(mGold, 0));
}

}  // namespace game
