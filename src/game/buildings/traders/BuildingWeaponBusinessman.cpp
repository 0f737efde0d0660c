/*
 * Takes a merchant from caged to freed to sold out. Both turns are recorded in
 * `weaponBusinessmanData`, while the count of blows lives in this object alone. Once the island is
 * unlocked, `Refresh` shows the bar, and `on_trigger_enter` counts blows until the cage goes and
 * the sales zone opens. After the sale he stays until he is out of view.
 */
#include "game/buildings/traders/BuildingWeaponBusinessman.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/slider.h"
#include "engine/physics/collider.h"
#include "engine/scene/messages.h"
#include "game/core/behaviours/IsRendering.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/Timer.h"
#include "game/data/battle/MonsterLandDataManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/panels/traders/UIWeaponBusinessman.h"
#include "game/ui/screens/UIDialog.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingWeaponBusinessman);

namespace {

constexpr int player_weapon_row = 1;
constexpr int cries_for_help = 3;
constexpr float view_check_seconds = 0.1f;
constexpr float blow_guard_seconds = 0.3f;
constexpr float bar_slide_seconds = 0.2f;

Ref<Slider> BarIn(const Ref<Object>& holder) {
    return holder->get_in_children<Slider>(Search::all);
}

}  // namespace

void BuildingWeaponBusinessman::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("碰撞", 碰撞);
    fields.required("滑动条", 滑动条);
    fields.required("打击特效", 打击特效);
    fields.required("武器节点", 武器节点);
    fields.required("牢笼", 牢笼);
    fields.required("对话框碰撞", 对话框碰撞);
    fields.required("对话框父节点", 对话框父节点);
    fields.required("playerModel", playerModel);
}

void BuildingWeaponBusinessman::Init() {
    messages::listen("GetLanderOver", this, [this] {
        // The listener is set up before the early return below, so a merchant who has sold his
        // weapon still hears the message. This check leaves him switched off.
        if (object().active_self()) Refresh();
    });
    tableData = &MonsterLandDataManager::Instance().mMapGroups[TileIsland()];
    // The lookup has two steps: the island number finds the land's row, and that row's `wbid`
    // finds the merchant.
    weaponBusinessmanData = &WeaponBusinessmanDataManager::Instance().mMapGroups[tableData->wbid];
    if (weaponBusinessmanData->IsBuyed()) return object().set_active(false);

    BarIn(滑动条)->set_value(1);
    LeaveOnceOutOfView();
    // The cage and the sales zone are opposites: exactly one of them is active.
    牢笼->set_active(!weaponBusinessmanData->IsUnLock());
    碰撞->set_active(weaponBusinessmanData->IsUnLock());
    Refresh();
    DisplayWeapon();
    RTEvent::OnPlayer(
        碰撞, this, [this] { EnterSalesZone(); }, [this] { LeaveSalesZone(); });
    RTEvent::OnPlayer(
        对话框碰撞, this, [this] { ShowDiag(); }, [this] { Hide(); });
}

void BuildingWeaponBusinessman::LeaveOnceOutOfView() {
    const Ref<IsRendering> watcher = object().add<IsRendering>();
    watcher->SetParam(playerModel, {}, view_check_seconds, 0);
    watcher->onEvent.connect(this, [this](IsRendering&, IsRendering::EventType type) {
        // Being out of view is not enough, as he must also have sold his weapon. The sale is asked
        // about at each event because it usually comes long after this hook.
        if (type == IsRendering::EventType::OnBecameInvisible && weaponBusinessmanData->IsBuyed()) {
            object().set_active(false);
        }
    });
}

void BuildingWeaponBusinessman::DisplayWeapon() {
    WeaponGun display;  // Its model stays behind.
    display.Init(武器节点, player_weapon_row, {});
    display.RefreshInfoForBuy(*weaponBusinessmanData, 1);
}

// The cage.

void BuildingWeaponBusinessman::Refresh() {
    // The bar shows from the taking of the island to the breaking of the cage. `on_trigger_enter`
    // uses its active state as the condition for counting blows.
    滑动条->set_active(tableData->IsUnLock() && !weaponBusinessmanData->IsUnLock());
}

void BuildingWeaponBusinessman::on_trigger_enter(Collider& other) {
    const Ref<WeaponAgent> weapon = other.object().get<WeaponAgent>();
    if (!滑动条->active_self() || !weapon || isVibrate) return;
    // One swing may touch the cage more than once. After a touch at 0 seconds, one at 0.1 is
    // ignored and one at 0.4 can count. Any weapon's touch starts this pause, but only a player's
    // weapon without `isSkip` takes a blow off.
    isVibrate = true;
    Timer::After(blow_guard_seconds, this, [this] { isVibrate = false; });
    if (weapon->SelfObj && weapon->SelfObj->isPlayer && !weapon->isSkip) 被打调用();
}

void BuildingWeaponBusinessman::被打调用() {
    --hurtCount;
    打击特效->replay();
    // The cast keeps the fraction: the first blow leaves 4 of 5, or 0.8, where integer division
    // would give 0.
    const float left = static_cast<float>(hurtCount) / cage_hits;
    tween::property(BarIn(滑动条), &Slider::value, &Slider::set_value, left, bar_slide_seconds).then(this, [this] {
        // The cage goes when the bar has finished sliding. The slide of 0.2 seconds is shorter
        // than the pause of 0.3 between blows, so the fifth blow hides the bar before a sixth
        // could count.
        if (hurtCount == 0) 消失牢笼();
    });
}

void BuildingWeaponBusinessman::消失牢笼() {
    // Recorded in the data first; the lines below then give the same picture that `Init` sets up
    // for a merchant already freed.
    weaponBusinessmanData->SetIsUnLock(true);
    牢笼->set_active(false);
    滑动条->set_active(false);
    碰撞->set_active(true);
    Show("hostage_thanks1");
}

// The sale.

void BuildingWeaponBusinessman::EnterSalesZone() {
    // The zone stays active after the sale, so both handlers stop here and no longer touch the
    // panel or his speech.
    if (weaponBusinessmanData->IsBuyed()) return;
    log::info("weaponBusinessmanData{}", weaponBusinessmanData->id);
    UIWeaponBusinessman::I().businessman = this;
    UIWeaponBusinessman::I().OnShow(*weaponBusinessmanData);
    Hide();
}

void BuildingWeaponBusinessman::LeaveSalesZone() {
    if (weaponBusinessmanData->IsBuyed()) return;
    UIWeaponBusinessman::I().Hide();
    ShowDiag();
}

void BuildingWeaponBusinessman::购买成功() {
    // He is not switched off here. The watcher from `LeaveOnceOutOfView` does that when he is next
    // lost from view.
    weaponBusinessmanData->SetIsBuyed(true);
    武器节点->set_active(false);
}

// Speech.

void BuildingWeaponBusinessman::ShowDiag() {
    // The latest stage is tested first. A merchant who has sold his weapon has no cage either, so
    // the other order would always give "hostage_thanks1".
    if (weaponBusinessmanData->IsBuyed()) return Show("hostage_thanks2");
    if (!牢笼->active_self()) return Show("hostage_thanks1");
    // The upper bound is exclusive: `range(1, 4)` gives 1 to 3, for example "hostage_help2".
    Show("hostage_help" + std::to_string(platform::random::range(1, cries_for_help + 1)));
}

void BuildingWeaponBusinessman::Show(std::string_view key) {
    UIDialog::I().Show(LanguagesManager::Name(key), 对话框父节点);
}

void BuildingWeaponBusinessman::Hide() {
    UIDialog::I().Hide();
}

}  // namespace game
