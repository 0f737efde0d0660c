/*
 * Passes table values to the parts of a fighter's body: the weapon and animator, the path agent
 * and the behavior tree.
 */
#include "game/battle/actors/Fighter.h"

#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/canvas/slider.h"
#include "engine/navigation/path_agent.h"
#include "game/mining/actors/WeaponObj.h"

namespace game {

void Fighter::SetStrength(float hp, float attack) {
    attr.TotalHP = attr.CurrentHP = hp;
    attr.Attack = attack;
}

void Fighter::TakeWeapon(int kind, int bow_id) {
    if (kind == pickaxe || kind == sword) Arm<WeaponGun>(kind);
    if (kind == bow) Arm<WeaponSagittary>(bow_id);
    // Set for all kinds, so an unarmed fighter gets false too.
    animator->set_bool("shoots", kind == bow);
}

void Fighter::SetPace(float speed, float attack_speed) {
    modelObj->require<PathAgent>()->max_speed = speed;
    animator->set_float("attackSpeed", attack_speed);
}

void Fighter::SetRanges(float sight, float arrive, float attack) {
    behaviorTree->set_variable("CanSeeDistance", sight);
    // The path agent gets the same distance below, so the tree and the walker agree on where to
    // stop.
    behaviorTree->set_variable("ArriveDistance", arrive);
    behaviorTree->set_variable("AttackRange", attack);
    // Trees tick far too seldom to stop a walker in time.
    modelObj->require<PathAgent>()->stop_distance = arrive;
}

void Fighter::DeadBefore() {
    // The bar may be absent, hence the null test.
    if (hpSlider) hpSlider->object().set_active(false);
}

}  // namespace game
