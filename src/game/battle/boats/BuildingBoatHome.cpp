/*
 * Lets the player build the home dock with ore and then sail from it to a battle. Poured batches
 * arrive through the route, and the site finishes by opening the ring, either at once for a dock
 * that is already built or after the building animation. Entering the ring leads to the popup or,
 * without entries, to a wait; both end in Onshow. That boards the ferry, switches the ore pots and
 * lets EnterGame load the battle behind the cover.
 */
#include "game/battle/boats/BuildingBoatHome.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/battle/boats/BuildingHomeStone.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleTrip.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/battle/UIBoat.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/screens/UIPoPup.h"

namespace game {

REGISTER_COMPONENT(BuildingBoatHome);

namespace {

constexpr int tutorial_step_after_battle = 8;

// Batches reach the dock through Instance, so none may be poured before Init has set it.
const GameInTheOre::Route route{"船", [](Amount ore) { BuildingBoatHome::Instance->On_Weapon(ore); }};

}  // namespace

const SitePlan& BuildingBoatHome::Plan() const {
    static const SitePlan plan{
        .model_field = "BoatHome",
        .pour_name = "船",
        .cost_id = "boat",
        .cost_key = "BoatHome_Num",
        .built_key = "BoatHome_lv",
        .popup = "boat",
        .build_id = AnalyticBuildID::船,
        .zone = {},
        .rise = {},
    };
    return plan;
}

void BuildingBoatHome::describe(Fields& fields) {
    OreSite::describe(fields);
    ferry_.describe(fields);
    fields.required("圈", 圈);
    fields.required("提示", 提示);
    fields.required("箭头", 箭头);
    fields.required("target", target);
}

// Building.

void BuildingBoatHome::Init() {
    Instance = this;
    RTEvent::OnPlayer(
        圈, this, [this] { EnterRing(); }, [] { UIBoat::I().StopWaiting(); });
    OreSite::Init();
}

void BuildingBoatHome::LayOutBuilt() {
    OreSite::LayOutBuilt();
    Open();
}

void BuildingBoatHome::StartPouring() {
    if (!BuildingsDataManager::Instance().是否显示解锁(Plan().cost_id)) OreSite::StartPouring();
}

// The built dock has no panel to open, so the ring is its only zone.
void BuildingBoatHome::OnChuFa() {
    object().require<BoxCollider>()->destroy();
}

// This is a plain function, not a coroutine: the steering is locked and the site marked as soon as
// it is called, before the routine it returns takes its first step.
Routine BuildingBoatHome::MoveToPosition() {
    InputManager::Instance().isInputEnable = false;
    if (world != World::first) MarkSiteBuilt();
    return OreSite::MoveToPosition();
}

Routine BuildingBoatHome::FinishBuild() {
    Announce();
    // The old zone goes and the ring opens only after the drop has played out, so nobody can board
    // a dock that is still falling into place.
    co_await seconds(DropSeconds());
    OnChuFa();
    Open();
    if (world == World::first) {
        箭头->set_active(true);
        箭头->require<Animator>()->play("MoveY");
    }
    // The announcement gives the steering back itself. Walking into the ring before that would replace it unread.
    if (!UIPoPup::I().isShow()) InputManager::Instance().isInputEnable = true;
    ReportFirstBuild();
}

void BuildingBoatHome::Open() {
    圈->set_active(true);
    提示->set_active(true);
    UIBoat::I().ShowOver(target);
}

// Sailing.

void BuildingBoatHome::EnterRing() {
    // Depart would refuse a second trip anyway, but without this check the popup or the wait could
    // still come up while the boat sails.
    if (ferry_.HasDeparted()) return;
    箭头->set_active(false);
    // With no entry left, the panel keeps the departure as a callback, and stepping out of the
    // ring cancels it.
    if (UIBoat::CurrentCount() <= 0) return UIBoat::I().WaitForEntry(this, [this] { Onshow(); });
    UIBoat::I().RefreshData();
    UIPoPup::I().OnGmew("fight1", "left_mine", [dock = Ref<BuildingBoatHome>(this)] {
        if (dock) dock->Onshow();
    });
}

void BuildingBoatHome::Onshow() {
    if (Player::Instance->isDead()) return;  // Raiders got him while he stood in the ring.
    // Everything below changes saved or shared state, so it must follow the one successful
    // boarding. A refused call would otherwise switch the pots a second time.
    if (!ferry_.Depart(this, [this] { EnterGame(); })) return;
    BattleManger::isBattle = true;
    BuildingHomeStone::SwitchPots(true);
    BuildingsDataManager::SetLevel(1);
}

void BuildingBoatHome::EnterGame() {
    if (!UIBoat::isRewardEnter && BattleManger::level() != 1)
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::从家园进入副本时, {}, false, true);
    BattleTrip::LoadBattle(BattleTrip::Way::boat);
    Account& account = *DataManager::mAccount;
    // Raises the tutorial step but never lowers it: 5 becomes 8, while 10 stays 10.
    account.SetNewCount(std::max(account.NewCount(), tutorial_step_after_battle));
}

}  // namespace game
