/*
 * Offers to convert a captured lair, paid for in ore or by watching an ad. `OnNew` stores the lair
 * and the price and opens the panel. Both buttons lead to `Convert`, which takes the lair out of
 * `newine`, so one offer converts it once.
 */
#include "game/panels/battle/UMonsterNewines.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/battle/lairs/BuildingMonsterbirthHome.h"
#include "game/data/DataManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"

namespace game {

UMonsterNewines::UMonsterNewines() {
    LoadPrefab("UI/UMonsterNewines", UILayer::Canvas2DBase);
    pay_button_ = BindButton("金币升级", [this] { OnPayButton(); });
    BindButton("广告升级", [this] { OnAdButton(); });
    BindButton("关闭", [this] { Hide(); });
}

void UMonsterNewines::OnNew(const Ref<BuildingMonsterbirthHome>& newines, Amount rocks) {
    newine = newines;
    rock = rocks;
    // Comes after the two fields are set, since `Show` writes the price and enables the pay button
    // from `rock`.
    Show();
}

void UMonsterNewines::Show() {
    UIBaseAni::Show();
    _mono->Find<Text>("升级所需要的材料")->set_text(UIOre::OnValue(rock));
    pay_button_->set_interactable(CanAfford());
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::洞穴免费改造, 0);
}

bool UMonsterNewines::CanAfford() const {
    return DataManager::mAccount->TotalOre() >= rock;
}

void UMonsterNewines::OnPayButton() {
    const auto pay = [this] { PayAndConvert(); };
    // If an interstitial is shown, it gets `pay` as its callback; if none is allowed or shown, the
    // payment runs at once.
    if (!AdsManager::IsAllowShowInters ||
        !AdsManager::instance->ShowInterstitialVideo(AdsEvent::洞穴改造, pay, false, true))
        pay();
}

void UMonsterNewines::OnAdButton() {
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, AdsEvent::洞穴免费改造);
    AdsManager::instance->TryShowRewardAds(AdsEvent::洞穴免费改造, nullptr, this, false);
}

void UMonsterNewines::PayAndConvert() {
    // Tested again, because an ad may have run since the button was pressed. By then the lair may
    // be converted or the ore spent.
    if (!newine || !CanAfford()) return;
    UIOre::I().OnFlushRock(-rock);
    Convert();
}

void UMonsterNewines::Convert() {
    // Emptying `newine` first makes a second call, such as a late ad reward, pass the lair by and
    // just hide the panel.
    if (const auto lair = std::exchange(newine, nullptr)) lair->CreateChanger();
    Hide();
}

}  // namespace game
