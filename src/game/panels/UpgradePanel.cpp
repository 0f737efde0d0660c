/*
 * Carries the common flow of an upgrade: a payment or an ad reward leads to `Upgrade`, which
 * raises the level and redraws the panel. `LoadPanel` must run before `Show`, because it finds the
 * controls that `UpdatedParameter` writes to. The flag `插屏广告播放` is set or cleared along the way
 * and used up by `Hide`.
 */
#include "game/panels/UpgradePanel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

void UpgradePanel::LoadPanel(std::string_view path, const Controls& controls) {
    LoadPrefab(path, UILayer::Canvas2DBase);
    upgrade_Text = mono()->Find<Text>(controls.price);
    upgrade_Image = BindButton(controls.pay, [this] { OnPayButton(); });
    And_Image = BindButton(controls.ad, [this] { OnAdButton(); });
    BindButton(controls.close, [this] { Hide(); });
}

void UpgradePanel::Show() {
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, FreeUpgradePlacement(), 0);
    UIBaseAni::Show();
    插屏广告播放 = DataManager::OtherChannel() == Const::adi;
    UpdatedParameter();
}

void UpgradePanel::Hide() {
    UIBaseAni::Hide();
    // One visit earns one interstitial, though the close button and then the zone may both hide the panel.
    if (std::exchange(插屏广告播放, false) && AdsManager::IsAllowShowInters) {
        AdsManager::instance->ShowInterstitialVideo(InterstitialPlacement());
    }
}

void UpgradePanel::UpdatedParameter() {
    upgrade_Text->set_text(CanUpgrade() ? UIOre::OnValue(Price()) : LanguagesManager::Name("maxlv2"));
    // The `&&` asks for the price only below the top level, where there is still something to buy.
    upgrade_Image->set_interactable(CanUpgrade() && CanAfford());
    ShowFigures();
}

bool UpgradePanel::CanAfford() const {
    return DataManager::mAccount->TotalGold() >= Price();
}

void UpgradePanel::Pay(Amount price) {
    UIOre::I().OnGold(-price);
}

void UpgradePanel::OnPayButton() {
    // Tested before paying, because the payment itself can make the test fail: with 100 gold and a
    // price of 100, nothing is left afterwards.
    if (CanUpgrade() && CanAfford()) 插屏广告播放 = true;
    PaidUpgrade();
}

void UpgradePanel::PaidUpgrade() {
    // Tested again here because a subclass may run this later than the press, as `DefencePanel`
    // does from an interstitial's callback.
    if (!CanUpgrade() || !CanAfford()) return;
    // Paid before the level rises, since `Price` may depend on the level.
    Pay(Price());
    Upgrade();
}

void UpgradePanel::OnAdButton() {
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, FreeUpgradePlacement());
    AdsManager::instance->TryShowRewardAds(FreeUpgradePlacement(), nullptr, this, false);
}

void UpgradePanel::OnAdRewarded() {
    GrantAdReward();
    // Also clears what `Show` or an earlier payment had set. A later payment sets it again.
    插屏广告播放 = false;
}

void UpgradePanel::GrantAdReward() {
    if (CanUpgrade()) Upgrade();
}

void UpgradePanel::Upgrade() {
    RaiseLevel();
    GlobalFunc::PlayBtnSound2();
    UpdatedParameter();
}

}  // namespace game
