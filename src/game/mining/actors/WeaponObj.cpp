/*
 * Builds weapon models from the tables and lets the owner's animation events drive the strikes. A
 * swung weapon switches one lasting hit box on and off, while the bow sends out a marked copy of
 * its arrow for each shot. Init has to come first, since the other methods use the model and owner
 * it stores. The size of a swung weapon follows the account's weapon level, and its look follows
 * that level or a bought weapon.
 */
#include "game/mining/actors/WeaponObj.h"

#include "engine/animation/tween.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/messages.h"
#include "game/core/behaviours/AnimatorAction.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/data/equipment/WeaponDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/ui/RTMono.h"

namespace game {

REGISTER_COMPONENT(WeaponAgent);

namespace {

constexpr float flourish_seconds = 0.6f;
constexpr float arrow_speed = 20;  // Units a second.
constexpr float arrow_seconds = 0.5f;
constexpr float aim_height = 1, arrow_rise = 0.5f;

// Null when the table has no row for the player's level, so callers test it before use.
const WeaponLevelData* PlayerLevelRow() {
    return WeaponLevel1DataManger::Instance().mGroups.find(DataManager::mAccount->WeaponData_LV());
}

/// A bought weapon goes before the level's own.
const std::string& PlayerLook(const WeaponLevelData& level) {
    const int bought = WeaponBusinessmanData::CurrentId();
    return bought != 0 ? WeaponBusinessmanDataManager::Instance().mMapGroups[bought].weapModel : level.model;
}

// The agent goes on the object that holds the collider, which is where something touched by it can
// find the striker. The model must contain a CharacterController.
Ref<CharacterController> MarkHitBox(const Object& model, const Ref<MonsterObj>& striker) {
    const auto box = model.get_in_children<CharacterController>(Search::all);
    box->object().add<WeaponAgent>()->SelfObj = striker;
    return box;
}

}  // namespace

void WeaponObj::Init(const Ref<Object>& parent, int model, Ref<MonsterObj> monsterObj) {
    Owner = std::move(monsterObj);
    weaponData = &WeaponDataManager::Instance().mGroups[model];
    // The weapon row names a row of the model table, and that row makes the object.
    modelObj = ModelDataManager::Instance().mGroups[weaponData->model].CreateModel(parent);
    mono = modelObj->get<RTMono>();
}

// Swung weapons.

void WeaponGun::Init(const Ref<Object>& parent, int weaponid, Ref<MonsterObj> monsterObj) {
    WeaponObj::Init(parent, weaponid, std::move(monsterObj));
    // `monsterObj` has been moved from by now, so the owner is read from `Owner`.
    character = MarkHitBox(*modelObj, Owner);
    SetBox(false);
    if (!Owner) return;
    Owner->animatorAction->SetAction(this, [this](const std::string& event) {
        if (event == "attack") SetBox(true);
        if (event == "end") SetBox(false);
    });
}

void WeaponGun::SetBox(bool isActive) {
    character->object().set_active(isActive);
}

void WeaponGun::RefreshInfo(bool init, float scaleRate) {
    const WeaponLevelData* level = PlayerLevelRow();
    if (!level) return;
    const Vec3 scale(level->scale * scaleRate);
    // An earlier flourish would end on its own, older scale.
    tween::kill(modelObj);
    // The scale is set outright, not multiplied onto the present one, so repeated calls don't add
    // up: level scale 1.5 at rate 2 gives 3 each time.
    modelObj->set_local_scale(scale);
    if (!init) tween::punch_scale(modelObj, 2.0f * scale, flourish_seconds);
    if (scaleRate == 1) ShowModel(PlayerLook(*level));
    messages::send(range_message);
}

void WeaponGun::RefreshInfoForBuy(const WeaponBusinessmanData& data, int scaleRate) {
    if (const WeaponLevelData* level = PlayerLevelRow()) {
        modelObj->set_local_scale(level->scale * static_cast<float>(scaleRate));
        ShowModel(data.weapModel);
    }
    // Sent even when the level has no row, whereas RefreshInfo returns before its message in that
    // case.
    messages::send(range_message);
}

Ref<Object> WeaponGun::ShowModel(std::string_view name, const Ref<Object>& model) {
    const Ref<Object> looks = model ? model->at("model/weaponGun/model") : modelObj->at("model");
    // A name that matches no child hides them all.
    for (const Ref<Object>& look : looks->children()) look->set_active(look->name() == name);
    return looks->find(name);
}

// The bow.

void WeaponSagittary::Init(const Ref<Object>& parent, int weaponid, Ref<MonsterObj> monsterObj) {
    WeaponObj::Init(parent, weaponid, std::move(monsterObj));
    Owner->animatorAction->SetAction(this, [this](const std::string& event) {
        if (event == "attack") ShootAtTarget();
    });
}

void WeaponSagittary::ShootAtTarget() {
    if (!Owner->Target) return;
    shoot(mono->FindGameObject("箭"), modelObj, Owner->Target->position() + axis::up * aim_height, arrow_speed);
}

void WeaponSagittary::shoot(const Ref<Object>& arrow, const Ref<Object>& from, Vec3 aim, float speed) {
    const Vec3 start = from->position();
    const float range = length(flat(aim - start));
    // The arc passes about halfway along, at a height set from the aim and not from the bow.
    Vec3 peak = start + unit(aim - start) * range * 0.5f;
    peak.y = aim.y + arrow_rise;

    const Ref<Object> shot = arrow->duplicate();
    shot->set_position(start);
    shot->look_at(aim);
    MarkHitBox(*shot, Owner);
    tween::path(shot, {peak, aim}, range / speed);
    // Switched on last, when the arrow is in place and carries its striker.
    shot->set_active(true);
    // This limits the range too: at 20 units a second, 0.5 seconds cover 10 units, and an arrow
    // with further to go vanishes on the way.
    shot->destroy_after(arrow_seconds);
}

}  // namespace game
