/*
 * Flies a pooled shell to a fixed point, hurts the enemies around it and hands the shell back.
 * `OnStart` sets everything a flight needs, since the object is used again, and `Shoot` then
 * carries it through to `OnDSes`.
 */
#include "game/battle/towers/Cannonball.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/physics/queries.h"
#include "engine/scene/frame.h"
#include "game/data/GlobalDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/drops/ObjPool.h"

namespace game {

REGISTER_COMPONENT(Cannonball);

namespace {

constexpr int speed_row = 23, blast_radius_row = 28;  // Of the "Global" table.
constexpr float burst_distance = 1;
constexpr float harmless_distance = 5;
constexpr float explosion_seconds = 2;

/// Falls off in whole tenths.
float DamageAt(float away, Amount attack) {
    // With an attack of 50 and a distance of 1.2, 7.6 tenths round up to 8, which gives 40. From 5
    // units on, the lower bound of 0 keeps the damage from turning negative.
    const int tenths = std::max(to_int(std::ceil((1 - away / harmless_distance) * 10)), 0);
    return (attack * tenths).to_float() * 0.1f;
}

}  // namespace

void Cannonball::describe(Fields& fields) {
    fields.required("paodan", paodan);
    fields.required("Wei", Wei);
    fields.required("BaoZa", BaoZa);
}

void Cannonball::OnStart(Vec3 point, Amount attack) {
    speed = Global::Float(speed_row);
    att = attack;
    target = point;
    ShowFlying(true);
    start_routine(Shoot());
}

Routine Cannonball::Shoot() {
    object().look_at(target);
    // A target nearer than this at the start makes the shell burst without flying.
    while (distance(object().position(), target) >= burst_distance) {
        object().set_position(move_toward(object().position(), target, speed * delta_time()));
        co_await next_frame();
    }
    object().set_rotation(no_rotation);
    // The blast is centred on the shell, which may be almost a unit short of the target.
    Bomb(object().position());
    ShowFlying(false);
    co_await seconds(explosion_seconds);
    OnDSes();
}

void Cannonball::Bomb(Vec3 point) const {
    std::vector<std::shared_ptr<MonsterObj>> enemies;
    for (const Ref<Collider>& collider : physics::overlap_sphere(point, Global::Float(blast_radius_row))) {
        const auto actor = MonsterObj::Of(collider->object());
        // An actor with several colliders turns up several times but must be hurt once.
        if (actor && actor->isEnemy && std::ranges::find(enemies, actor) == enemies.end()) enemies.push_back(actor);
    }
    for (const auto& enemy : enemies)
        enemy->Hurt(DamageAt(distance(enemy->modelObj->position(), point), att), AttackType::炮弹);
}

void Cannonball::ShowFlying(bool flying) const {
    paodan->set_active(flying);
    Wei->set_active(flying);
    BaoZa->set_active(!flying);
}

void Cannonball::OnDSes() {
    ObjPool::Instance().Recycle(object());
}

}  // namespace game
