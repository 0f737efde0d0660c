/*
 * Runs the smithy, from its building to the handing over of forged weapons. A bought weapon is
 * first a saved level and then a model on the ground: `DropWeapon` makes both, and `PickUpWeapon`
 * moves the level into the account and clears both. Because the level is saved, `Init` can lay out
 * again a weapon that was not picked up. A change of world picks up what still lies there.
 */
#include "game/buildings/traders/BuildingWeapon.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/scene/messages.h"
#include "game/core/Const.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/mining/actors/Player.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/DropMove.h"
#include "game/panels/traders/UIBlacksmith.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/guide/RoadNewHandTwo.h"

namespace game {

REGISTER_COMPONENT(BuildingWeapon);

namespace {

constexpr int pickup_model_row = 19;
constexpr float pickup_grow_seconds = 1;
constexpr float throw_distance = 2;

const GameInTheOre::Route route{"铁匠", [](Amount ore) { BuildingWeapon::Instance->On_Weapon(ore); }};

/// A new smithy comes with enough gold for a first purchase.
void TopUpGold() {
    // Fills the gap up to what `OnTreatments()` returns. If that is 500 and the player has 320
    // gold, he gets 180; with 500 or more he gets nothing.
    const Amount missing = Player::Instance->OnTreatments() - DataManager::mAccount->TotalGold();
    if (missing > 0) UIOre::I().OnGold(missing);
}

}  // namespace

const SitePlan& BuildingWeapon::Plan() const {
    static const SitePlan plan{
        .model_field = "Weapon",
        .pour_name = "铁匠",
        .cost_id = "smithy",
        .cost_key = "Weapon_Num",
        .built_key = "Weapon_lv",
        .popup = "smithy",
        .build_id = AnalyticBuildID::武器店,
        .guide_step = 6,
        .zone = {.center = {-0.17f, 2.34f, -2.3f}, .size = {2.1f, 1.64f, 1.14f}},
        .rise = {.bounce_beyond_drop = 0},
    };
    return plan;
}

void BuildingWeapon::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("SpecialEffects", SpecialEffects);
    fields.required("Body_IdleObj", Body_IdleObj);
    fields.required("感叹号", 感叹号);
}

void BuildingWeapon::Init() {
    Instance = this;
    OreSite::Init();
    武器感叹();
    DropWeapon(true);
    // There is no way back for a weapon that was paid for and still lies here.
    messages::listen(World::changed_message, this, [this] {
        if (CurrentWeaponObj) PickUpWeapon();
    });
}

void BuildingWeapon::on_destroy() {
    OreSite::on_destroy();
    // The pickup is a separate object whose callback uses this building, so it must go too. The
    // saved level stays, and the next `Init` drops the weapon again.
    RemovePickup();
}

// Puts a finished smithy straight into the state that `FinishBuild` reaches step by step.
void BuildingWeapon::LayOutBuilt() {
    OreSite::LayOutBuilt();
    Body_IdleObj->set_local_scale(1);
    SpecialEffects->set_active(true);
}

void BuildingWeapon::武器感叹() {
    if (IsBuilt()) 感叹号->set_active(WeaponLevel1DataManger::Instance().武器感叹号());
}

// Building.

Routine BuildingWeapon::MoveToPosition() {
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->关闭索引(false);
    TopUpGold();
    return OreSite::MoveToPosition();
}

Routine BuildingWeapon::FinishBuild() {
    OpenGuideWindow();
    OnChuFa();
    SpecialEffects->set_active(true);
    tween::scale(Body_IdleObj, 1, DropSeconds());
    // Waits as long as the smith takes to grow, so that the announcement comes after he has
    // reached full size.
    co_await seconds(DropSeconds());

    Announce([this] {
        // `panel_open` is read when this callback runs, not when it is handed over, so it tells
        // whether the panel is wanted at that moment.
        UIBlacksmith::I().判断是否打开(panel_open);
        if (DataManager::OtherChannel() == Const::buildold) messages::send("RoadBuildingsShow");
    });
    Circle->set_active(true);
    ReportFirstBuild();
}

// The panel.

void BuildingWeapon::EnterBuilt() {
    // A visit that belongs to the guide leaves the complaint flag alone. Otherwise the flag is
    // cleared first, and the mark is then redrawn from the new state.
    if (!show_newhead) {
        WeaponLevel1DataManger::SetWeapon_plaint(false);
        武器感叹();
    }
    OreSite::EnterBuilt();
}

void BuildingWeapon::ShowPanel() {
    UIBlacksmith::I().Show();
}

void BuildingWeapon::HidePanel() {
    UIBlacksmith::I().Hide();
}

// The forged weapon.

void BuildingWeapon::DropWeapon(bool isInit) {
    // At most one pickup exists at a time, so an earlier model goes before a new one is made.
    RemovePickup();
    // Saved before the model is made, so the purchase does not depend on the model. With the
    // account at level 4 this stores 5, and the account stays at 4 until the pickup.
    if (!isInit) SetDropWeaponLevel(DataManager::mAccount->WeaponData_LV() + 1);
    // At start-up, 0 means that the save owes nothing.
    if (DropWeaponLevel() == 0) return;

    const Ref<Object> hands = Body_IdleObj->at("Model/Body_Idle03");
    const Vec3 origin = hands->position();
    CurrentWeaponObj = ModelDataManager::Instance().mGroups[pickup_model_row].CreateModel(origin);
    CurrentWeaponObj->set_local_scale(0);
    tween::scale(CurrentWeaponObj, 1, pickup_grow_seconds);
    // At start-up the player may not exist yet, and any weapon can dress a pickup.
    if (const WeaponLevelData* row = WeaponLevel1DataManger::Instance().mGroups.find(DropWeaponLevel())) {
        WeaponGun().ShowModel(row->model, CurrentWeaponObj);
    }
    const Vec3 landing = origin + hands->forward() * throw_distance;
    CurrentWeaponObj->add<DropMove>()->onStart(origin, landing, this, [this] { PickUpWeapon(); });
}

void BuildingWeapon::CommitDroppedLevel() const {
    Account& account = *DataManager::mAccount;
    // The level can only rise. A dropped 5 lifts an account at 4 to 5, and leaves one at 6 alone.
    // The saved drop is not cleared here; `PickUpWeapon` does that.
    if (DropWeaponLevel() > account.WeaponData_LV()) account.SetWeaponData_LV(DropWeaponLevel());
}

void BuildingWeapon::PickUpWeapon() {
    // The level must reach the account before the save is set to 0, because it is read from that
    // save. The player and the panel are refreshed after both.
    CommitDroppedLevel();
    SetDropWeaponLevel(0);
    Player::Instance->WeaponUpdate(false);
    UIBlacksmith::I().UpdatedParameter();
    RemovePickup();
}

void BuildingWeapon::RemovePickup() {
    if (!CurrentWeaponObj) return;
    CurrentWeaponObj->set_active(false);  // Nothing can pick it up in the rest of this step.
    // The member is emptied before the object is destroyed, so a later call, such as the one from
    // `on_destroy`, returns at the first check.
    std::exchange(CurrentWeaponObj, nullptr)->destroy();
}

}  // namespace game
