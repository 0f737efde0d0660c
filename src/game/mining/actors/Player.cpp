/*
 * Runs the player's character from spawning through steering, defeat and revival to riding the
 * drill. Its numbers have three layers: attr is the base, the pet and prop bonuses are kept as
 * flat values, and TotalAttrObj is the sum that fights and walking use. Damage lands only on the
 * total, so a rebuild by UpdateAttr restores the base HP, unless fallen_ holds it at 0.
 * CreateModel leads through Init to SetPos; from then on isInit gates both Update and Hurt, and
 * boarding clears it until the player alights.
 */
#include "game/mining/actors/Player.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/canvas/slider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/frame.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/data/equipment/ArmorDataForIslandManager.h"
#include "game/data/equipment/ArmorDataManager.h"
#include "game/data/equipment/ArmorLeveDataManger.h"
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/battle/UIBattleHomeFail.h"
#include "game/panels/props/UIProp.h"
#include "game/ui/RTMono.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/map/CreateMap.h"

namespace game {
namespace {

constexpr float body_height = 2;
constexpr float gravity = 9.8f;  // Units a second squared.
constexpr float rotSpeed = 50;   // The share of a turn that is made each second, held at all of it in one step.
constexpr float dead_zone = 0.001f;
constexpr float base_knock_back = 6;
constexpr float alighting_height = 2.45f;
constexpr int pickaxe_slot = 0;  // Of the prop panel's countdowns.

float PropSeconds(const PropsToDropData& prop) {
    // attribute1 counts minutes: 5 gives 300 seconds.
    return prop.attribute1 * 60;
}

}  // namespace

// Setting up.

void Player::CreateModel(const ActorData& data, const Ref<Object>& transf) {
    // Init builds the weapon and the attributes from these values, so they are set before it.
    isPlayer = true;
    tableActorData = &data;
    attr.Speed = static_cast<float>(data.speed);

    const Ref<Object> model = CreateBody(data.model);
    gameObj->keep_across_scenes();
    // Read before it is overwritten, because the controller is fitted by the ratio: a scale of 1.5
    // on a model authored at 0.5 gives 3, and so a height of 6.
    const float authored_scale = model->local_scale().x;
    model->set_local_scale(data.scale);
    Init(model);
    FitController(data.scale / authored_scale);
    SetPos(transf);
    InitHp();
}

void Player::FitController(float scale) {
    controller->set_height(scale * body_height);
    controller->set_center({0, scale * body_height / 2, 0});
    // This multiplies the radius that MonsterObj::Init has just set: 0.45 becomes 1.35 at a scale
    // of 3. A second call would scale it again.
    controller->set_radius(scale * controller->radius());
}

void Player::Init(const Ref<Object>& obj) {
    MonsterObj::Init(obj);
    if (CameraManager::Instance) CameraManager::Instance->SetPersonFollow(obj);
    宠物点 = rTMono->FindGameObject("宠物点");
    地图冲击波 = rTMono->Find<WeaponAgent>("地图冲击波");
    地图冲击波->SelfObj = this;
    地图冲击波->isSkip = true;

    // The order counts. WeaponUpdate needs the armed gun, and ArmorUpdateForIsland needs the row
    // that ArmorUpdate finds; ArmorUpdate(true) in turn returns before it touches the island row,
    // which is still null here.
    Arm<WeaponGun>(tableActorData->weapon);
    WeaponUpdate(true);
    ArmorUpdate(true);
    ArmorUpdateForIsland(true);
    isInit = true;
}

void Player::SetPos(const Ref<Object>& transf) {
    gameObj->set_position(transf->position());
    gameObj->set_local_rotation(transf->local_rotation());
    modelObj->set_local_position(Vec3(0));
    modelObj->set_local_rotation(no_rotation);
    // A swing may have been cut short by leaving the last scene.
    weapon->SetBox(false);
    if (behaviorTree) behaviorTree->enable();
    isInit = true;
    GameInTheOre::Instance->OnPet();
}

// Attributes.

WeaponGun& Player::Gun() const {
    return dynamic_cast<WeaponGun&>(*weapon);
}

float Player::baseWeaponForce() const {
    return addWeaponForce + base_knock_back;
}

Amount Player::OnTreatments() const {
    const int level = DataManager::mAccount->CorseletData_LV();
    const ArmorLevelData* row = ArmorLeveDataManger::Instance().GetArmorLevelData(level, armor.armorData->id);
    // A level without a row also gives 0, so 0 need not mean a free upgrade.
    return row ? row->coin : 0;
}

void Player::UpdateAttr() {
    // Copy also takes the base's CurrentHP, which damage never lowers. A fallen player is put back
    // to 0 below, or any rebuild would give him HP while he still lies dead.
    TotalAttrObj = AttrObj::Copy(attr);
    TotalAttrObj.Add(_propAttrObj);
    TotalAttrObj.Add(_petAttrObj);
    if (fallen_) TotalAttrObj.CurrentHP = 0;
}

void Player::ReplaceBonus(std::optional<AttrObj>& current, const std::optional<AttrObj>& bonus) {
    // Only the bonus's share is swapped, and CurrentHP is left alone. Because the converted values
    // are stored, Remove takes off just what was added: 50 percent of a base Attack of 80 stays 40
    // until the bonus is set again.
    TotalAttrObj.Remove(current);
    current = bonus ? std::optional(attr.CalculateAttr(*bonus)) : std::nullopt;
    TotalAttrObj.Add(current);
}

void Player::WeaponUpdate(bool isInit) {
    Gun().RefreshInfo(isInit, scaleRate);
    const WeaponLevelData* level =
        WeaponLevel1DataManger::Instance().mGroups.find(DataManager::mAccount->WeaponData_LV());
    if (!level) return;
    // A stoneScale of 2 with a scaleRate of 1.5 reaches 3. The tree holds its own variable, so it
    // has to be told too.
    AttackRange = level->stoneScale * scaleRate;
    if (behaviorTree) behaviorTree->set_variable("AttackRange", AttackRange);
    attr.Attack = level->attack.to_float();
    UpdateAttr();
    SetHp();
}

void Player::ArmorUpdate(bool isInit) {
    armor.Init(*rTMono, tableActorData->armor, *this);
    const auto& table = ArmorLeveDataManger::Instance();
    const int level = DataManager::mAccount->CorseletData_LV();
    armorLevelData = table.GetArmorLevelData(level, armor.armorData->id);
    nextArmorLevelData = table.GetArmorLevelData(level + 1, armor.armorData->id);
    if (!armorLevelData) armorLevelData = table.MaxData;  // A save from a longer table.

    const float hp = armorLevelData->hp.to_float();
    if (isInit) {
        attr.TotalHP = hp;
        // isDead() reads the total set, which still has 0 HP on the first call, so a new player
        // starts full.
        if (isDead()) attr.CurrentHP = hp;
        return InitHp();
    }
    const float total = armorLevelDataForIsland->hpRate * hp;
    // The base HP moves with the maximum: a rise from 240 to 300 adds 60.
    attr.CurrentHP += total - attr.TotalHP;
    attr.TotalHP = total;
    UpdateAttr();
    SetHp();
}

void Player::ArmorUpdateForIsland(bool isInit) {
    armorForIsland.Init(*rTMono, tableActorData->armor, *this);
    const auto& table = ArmorLevelDataForIslandManager::Instance();
    const int level = DataManager::mAccount->CorseletData_LV_Island();
    armorLevelDataForIsland = table.GetArmorLevelData(level, armorForIsland.armorData->id);
    nextArmorLevelDataForIsland = table.GetArmorLevelData(level + 1, armorForIsland.armorData->id);
    if (!armorLevelDataForIsland) armorLevelDataForIsland = table.MaxData;

    attr.TotalHP = armorLevelDataForIsland->hpRate * armorLevelData->hp.to_float();
    if (isInit) attr.CurrentHP = attr.TotalHP;
    UpdateAttr();
    isInit ? InitHp() : SetHp();
}

// Death and revival.

void Player::Hurt(float value, AttackType type) {
    if (!isInit) return;  // A passenger is safe: he would arrive dead.
    MonsterObj::Hurt(value, type);
    显示血条(true);
    if (!isDead()) return;
    if (!isBattle) return LoseAtHome();
    if (BattleManger::Instance) rTMono->start_routine(BattleManger::Instance->GameOver(false));
}

void Player::DeadBefore() {
    // Set before the death is announced, so that a listener can neither heal him nor bring back
    // his HP through UpdateAttr.
    fallen_ = true;
    SetWalking(false);
}

void Player::LoseAtHome() {
    CreateMap::isPlayerBirth = true;
    GameInTheOre::Instance->Off_Architecture();
    UIBattleHomeFail::I().Show([] {
        if (CreateMap::Instance) CreateMap::Instance->ResetPlayer();
    });
    landID = -1;
}

void Player::Rebirth() {
    if (isDead()) ResetAttr();
}

void Player::ResetAttr() {
    // fallen_ is cleared first; otherwise the rebuilds below would set the HP back to 0.
    if (std::exchange(fallen_, false)) {
        animator->set_bool("isDead", false);
        if (behaviorTree) behaviorTree->enable();
    }
    WeaponUpdate(false);
    ArmorUpdate(true);
    ArmorUpdateForIsland(true);
}

// The super pickaxe.

void Player::SetProp(int id) {
    const PropsToDropData& prop = PropsToDropDataManager::Instance().MiningArray[id];
    if (prop.id != PropKind::super_pickaxe) return;
    SetPropAttrObj(AttrObj{.AttackRate = prop.attribute4});
    addWeaponForce = prop.attribute3;
    // This has to be set before WeaponUpdate, which passes it to the gun and to the reach.
    scaleRate = prop.attribute2;
    WeaponUpdate(true);
    Gun().ShowModel("masonry");
    // Another pickaxe lengthens the running timer; with a second timer, the first would still end
    // the bonus at its old time.
    if (timeEvent) {
        timeEvent->excuteTime += PropSeconds(prop);
    } else {
        timeEvent = Timer::After(PropSeconds(prop), this, [this] { EndProp(); });
    }
    UIProp::I().开启倒计时(pickaxe_slot, true);
}

void Player::EndProp() {
    addWeaponForce = 0;
    timeEvent = nullptr;
    scaleRate = 1;
    SetPropAttrObj(std::nullopt);
    WeaponUpdate(true);
    UIProp::I().开启倒计时(pickaxe_slot, false);
}

void Player::SetPropTime() {
    if (!timeEvent) return;
    const PropsToDropData& prop = PropsToDropDataManager::Instance().MiningArray[PropKind::super_pickaxe];
    // Only whole seconds left are counted: with 300 in full and 120.7 left, 180 are added and
    // 300.7 remain.
    timeEvent->excuteTime += PropSeconds(prop) - std::trunc(PropsTime());
}

float Player::PropsTime() const {
    return timeEvent ? timeEvent->SecondsLeft() : 0;
}

// Walking.

void Player::Update() {
    if (!isInit || isDead() || !Const::isGamePlaying() || !modelObj->is_active()) return SetWalking(false);
    const Vec3 drag = InputManager::Instance().DetaPos;
    direction = {drag.x, 0, drag.y};
    SetWalking(direction != Vec3(0));
    if (controller->is_grounded()) Steer();
    // Asked again because the step just made may have left the ground; the fall then begins in the
    // same frame.
    if (!controller->is_grounded()) Fall();
    MonsterObj::Update();
}

void Player::SetWalking(bool walking) {
    // Acts only on a change, so that calling it in every step does not start the footstep loop
    // anew.
    if (std::exchange(isMove, walking) == walking) return;
    animator->set_float("Speed", walking ? 1 : 0);
    SoundManager::Instance().PlaySoundForLoop("脚步声1", walking, 1);
}

// How far the finger is dragged makes no difference to the speed.
void Player::Steer() {
    if (std::abs(direction.x) <= dead_zone && std::abs(direction.z) <= dead_zone) return;
    // A frame of 0.01 seconds makes half of the remaining turn, one of 0.02 or more all of it. He
    // then walks the way he faces, not straight along the drag.
    modelObj->set_rotation(blend(modelObj->rotation(), facing(direction), delta_time() * rotSpeed));
    controller->simple_move(modelObj->forward() * Attr().Speed);
}

void Player::Fall() {
    // The first delta_time turns gravity into velocity, the second turns velocity into the
    // distance of this frame.
    Player_Move.y -= gravity * delta_time();
    controller->move(Player_Move * delta_time());
}

// Riding the drill.

void Player::上车(const Ref<Object>& trans) {
    gameObj->set_parent(trans);
    // The model can stand away from its root, as LeaveSeat leaves it, so both are put on the seat.
    for (const Ref<Object>& part : {gameObj, modelObj}) {
        part->set_local_position(Vec3(0));
        part->set_local_rotation(no_rotation);
    }
    SetWalking(false);
    animator->set_bool("drive", true);
    GameInTheOre::Instance->intheore1->set_active(false);
    isInit = false;
    isDrive = true;
}

Ref<Object> Player::上车武器操作(const Ref<Object>& trans) {
    const Ref<Object>& held = weapon->modelObj;
    const Ref<Object> copy = held->duplicate(trans);
    copy->set_local_position(Vec3(0));
    copy->set_local_rotation(no_rotation);
    // A duplicate begins as its template does, so it has to be dressed alike.
    for (const Ref<Object>& look : copy->at("model")->children())
        look->set_active(held->at("model")->at(look->name())->active_self());
    // 下车武器操作 undoes both the scale and the switch, but leaves the copy alone.
    held->set_local_scale(0);
    held->set_active(false);
    return copy;
}

void Player::下车武器操作() {
    weapon->modelObj->set_active(true);
    weapon->modelObj->set_local_scale(1);
}

Routine Player::下车(Vec3 pos) {
    // Steering returns a frame before he leaves the seat. LeaveSeat runs EndRide again, which only
    // sets the same values.
    EndRide();
    co_await next_frame();
    LeaveSeat(pos);
}

void Player::EndRide() {
    animator->set_bool("drive", false);
    isInit = true;
    isDrive = false;
}

void Player::LeaveSeat(Vec3 pos) {
    EndRide();
    gameObj->set_parent({});
    gameObj->set_local_position(Vec3(0));
    modelObj->set_local_rotation(no_rotation);
    // The height is fixed and pos.y is ignored. The root goes to the origin first, since moving it
    // afterwards would carry the model along.
    modelObj->set_position({pos.x, alighting_height, pos.z});
    GameInTheOre::Instance->intheore1->set_active(true);
    // Repeated because the ride had hung the root under another parent.
    gameObj->keep_across_scenes();
}

}  // namespace game
