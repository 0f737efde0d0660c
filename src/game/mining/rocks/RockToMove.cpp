/*
 * Flies one piece of ore through a chain of steps: onStart begins the first hop, the end of each
 * hop calls the next method, and the last of these starts a homing routine that ends in Arrive.
 * The object it flies to and the store it is credited to are passed separately, and each has its
 * own fallback.
 */
#include "game/mining/rocks/RockToMove.h"

#include "engine/animation/tween.h"
#include "engine/scene/frame.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(RockToMove);

namespace {

constexpr float hop_seconds = 0.5f, hop_height = 1;
constexpr float first_speed = 10, speed_gain_per_step = 0.5f;
constexpr float arrival_distance = 0.5f;

}  // namespace

Vec3 RockToMove::Parabola(Vec3 start, Vec3 end, float height, float t) {
    const float share = 2 * t;
    // At t = 0.25 share is 0.5, so the piece is midway and 4 * height * 0.25 lifts it by exactly
    // height.
    return start + (end - start) * share + axis::up * (4 * height * share * (1 - share));
}

void RockToMove::onStart(Amount rock, int nums, Vec3 start1, Vec3 start2, Vec3 start3, Ref<Object> mu,
                         Ref<BuildingNewines> buildingNewines) {
    roc = rock;
    num = nums;
    mNewines = std::move(buildingNewines);
    Vector31 = start2;
    Vector32 = start3;
    target_trans = std::move(mu);
    if (!target_trans && GameInTheOre::Instance) target_trans = GameInTheOre::Instance->intheore;
    Hop(start1, start2, &RockToMove::OnDtroy);
}

void RockToMove::Hop(Vec3 from, Vec3 to, void (RockToMove::*next)()) {
    const auto place = [this, from, to](float t) { object().set_position(Parabola(from, to, hop_height, t)); };
    tween::value(this, 0, 0.5f, hop_seconds, place).ease(Ease::linear).then(this, [this, next] { (this->*next)(); });
}

void RockToMove::OnDtroy() {
    Hop(Vector31, Vector32, &RockToMove::OnAn);
}

void RockToMove::OnAn() {
    start_routine(MoveToPosition());
}

// A piece whose target is gone arrives at once, so that the ore is not lost.
Routine RockToMove::MoveToPosition() {
    for (float speed = first_speed; target_trans;) {
        // The gain is per frame: the first step moves at a speed of 10.5, the second at 11.
        speed += speed_gain_per_step;
        const Vec3 goal = target_trans->position();
        object().set_position(move_toward(object().position(), goal, speed * delta_time()));
        if (distance(object().position(), goal) < arrival_distance) break;
        co_await next_frame();
    }
    Arrive();
}

void RockToMove::Arrive() {
    // With a burst of 10, the piece numbered 9 credits the amount and the others just fly.
    if (num == burst_size - 1) mNewines ? mNewines->OnRockMiner(roc) : UIOre::I().OnFlushRock(roc);
    arrived.emit();
    destroy();
    ObjPool::Instance().Recycle(object());
}

}  // namespace game
