/*
 * Shows the next battle level on the signs and, on a battle map, takes the player there. Entering
 * the zone boards at once if an entry is left, or else waits on the entries panel until one comes
 * or the player steps out. Boarding goes through the battle boat, so the sign shares its single
 * departure with the ring that leads home. Behind the cover, an ad may be shown before the next
 * battle loads.
 */
#include "game/battle/boats/BuildingSign.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "game/battle/boats/BuildingBoat.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleTrip.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/panels/battle/UIBoat.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

REGISTER_COMPONENT(BuildingSignHome);
REGISTER_COMPONENT(BuildingSign);

namespace {

// A win saves the next level before the sign can be used, so after beating level 1 the level reads
// 2.
constexpr int level_after_first_victory = 2;

// The word for a battle level carries its own space, in the languages that put one before the number.
std::string NextLevelText() {
    return fmt::format("{}<color=#FFFD5B>{}</color>", LanguagesManager::Name("Level2"), BattleManger::level());
}

// The interval flag is false for a while after the ad of the victory panel, which keeps two ads
// from following each other closely. All three conditions must hold.
bool IsInterstitialDue() {
    return !UIBoat::isRewardEnter && BattleManger::Instance->isbattleAdsInterval &&
           BattleManger::level() != level_after_first_victory;
}

}  // namespace

void BuildingSignHome::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("关卡", 关卡);
}

void BuildingSignHome::InitLevel() {
    关卡->set_text(NextLevelText());
}

void BuildingSign::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("Box", Box);
    fields.required("关卡", 关卡);
    fields.required("target", target);
}

void BuildingSign::Init() {
    RTEvent::OnPlayer(
        Box, this, [this] { EnterZone(); }, [] { UIBoat::I().StopWaiting(); });
    InitLevel();
}

void BuildingSign::InitLevel() {
    关卡->set_text(NextLevelText());
}

void BuildingSign::SetActive(bool active) {
    object().set_active(active);
    // Only showing the sign brings up the panel; hiding it leaves the panel as it is.
    if (active) UIBoat::I().ShowOver(target);
}

void BuildingSign::EnterZone() {
    if (UIBoat::CurrentCount() > 0) return Board();
    UIBoat::I().WaitForEntry(this, [this] { Board(); });
}

void BuildingSign::Board() {
    BuildingBoat::Instance->EnterBox([sign = Ref<BuildingSign>(this)] { sign->EnterGame(); });
}

void BuildingSign::EnterGame() {
    if (IsInterstitialDue())
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::副本胜利后超过15s进入下一关时, {}, true, true);
    BattleTrip::LoadBattle(BattleTrip::Way::sign);
    AnalyticDataHelper::Set_level_next(BattleManger::level() - 1, static_cast<int>(BattleTrip::Way::sign));
}

}  // namespace game
