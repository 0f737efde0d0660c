/*
 * Leads out of a lost battle, either home or through a rewarded ad into a replay. The static
 * `IsAdRewarded` ties the steps together and outlives the panel: `OnAdRewarded` sets it, `Hide`
 * reads it to revive the player, and `EndReplay` clears it when the bonus goes.
 */
#include "game/panels/battle/UIBattleFail.h"

#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleTrip.h"
#include "game/mining/actors/Player.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/map/CreateMap.h"

namespace game {
namespace {

constexpr AdsEvent placement = AdsEvent::副本重生;

}  // namespace

void UIBattleFail::EndReplay() {
    // Reading and clearing in one step lets `ResetAttr` run once per replay, however often this is
    // called.
    if (std::exchange(IsAdRewarded, false)) Player::Instance->ResetAttr();
}

void UIBattleFail::Show() {
    LoadPrefab("UI/UIBattleFail", UILayer::Canvas2DMain);
    BindButton("重开", [] {
        HideAll();
        CreateMap::isPlayerBirth = true;
        BattleTrip::LoadHome(false);
    });
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement);
    BindButton("重生", [this] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
        AdsManager::instance->TryShowRewardAds(placement, {}, this);
    });
    // A bonus of 1 becomes "100", which takes the place of "@" in the translated text.
    const std::string percent = fmt::format("{:.0f}", replay_bonus * 100);
    _mono->Find<Text>("提示")->set_text(replace_all(LanguagesManager::Name("addATK"), "@", percent));
    UIBaseDestory::Show();
}

void UIBattleFail::Hide() {
    if (IsAdRewarded) Player::Instance->Rebirth();
    UIBaseDestory::Hide();
}

void UIBattleFail::OnAdRewarded() {
    if (!_isShow) return;  // The player went home while the ad was loading.
    // Must be set before the panels are hidden, because `Hide` revives the player only if it finds
    // the flag set.
    IsAdRewarded = true;
    HideAll();
    UILoading::I().Show();
    BattleTrip::LoadBattle(BattleTrip::Way::replay);
    AnalyticDataHelper::Set_level_next(BattleManger::level(), static_cast<int>(BattleTrip::Way::replay));
}

}  // namespace game
