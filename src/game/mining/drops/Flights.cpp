/*
 * Supplies the movements that dropped things share, an arc, a jump along it and a homing step that
 * speeds up, with small helpers for collecting, spinning and healing.
 */
#include "game/mining/drops/Flights.h"

#include "engine/scene/frame.h"
#include "game/data/GlobalDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/rocks/RoadTidalWave.h"

namespace game::flights {
namespace {

constexpr float jump_seconds = 1, jump_height = 2;
constexpr float speed_gain_per_step = 0.5f;
constexpr float spin_degrees_per_step = 3;
constexpr int bottle_heal_row = 24;  // Of the "Global" table.

}  // namespace

Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
    // `t - t * t` peaks at 0.25, so the factor 4 makes the lift equal `height` halfway. A height
    // of 2 lifts by 1.5 at t = 0.25 and by 2 at t = 0.5.
    return blend(start, end, t) + axis::up * (4 * height * (t - t * t));
}

Tween Jump(Component& mover, Vec3 start, Vec3 end) {
    const Ref<Object> object = mover.object();
    object->set_position(start);
    const auto place = [=](float t) { object->set_position(Parabola(start, end, jump_height, t)); };
    return tween::value(mover, 0, 1, jump_seconds, place).ease(Ease::linear);
}

bool Homing::Step(Object& object, Vec3 target, float reach) {
    // A frame without elapsed time gains no speed, so a pause does not build it up. From 8, the
    // first moving step goes at 8.5 and the tenth at 13.
    if (delta_time() > 0) speed_ += speed_gain_per_step;
    object.set_position(move_toward(object.position(), target, speed_ * delta_time()));
    return distance(object.position(), target) < reach;
}

bool MayCollectAtOnce(bool marked) {
    return marked && !RoadTidalWave::是否发动;
}

void Spin(Object& coin) {
    coin.rotate({0, spin_degrees_per_step, 0});
}

void HealPlayer() {
    Player::Instance->AddHp(Global::Float(bottle_heal_row));
}

}  // namespace game::flights
