/*
 * Offers the ore earned while away and pays it at one of two rates. The amount lives in saved
 * storage and not in the panel, so `OnShow` adds to what is there, and both ways of claiming read
 * it back, pay and delete it. While the panel is up, a routine switches steering off every frame,
 * and hiding it stops the routine.
 */
#include "game/panels/buildings/UIOfflineEarnings.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/core/input/InputManager.h"
#include "game/data/Saved.h"
#include "game/data/world/WorldDataManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"

namespace game {
namespace {

constexpr int ad_factor = 2;

const SavedAmount offer("OfflineEarnings_unclaimed");

/// Once would not do: at start-up the panel opens under the loading screen, which frees the steering as it goes.
Routine HoldSteering() {
    for (;;) {
        InputManager::Instance().isInputEnable = false;
        co_await next_frame();
    }
}

}  // namespace

Amount UIOfflineEarnings::Unclaimed() {
    return offer.Get();
}

void UIOfflineEarnings::OnShow(Amount rock, Amount coins) {
    // Adds to an offer left unclaimed: 100 still waiting and 50 new make 150.
    offer.Set(Unclaimed() + rock);
    coin = WorldDataManager::Revenue(coins);
    Show();
}

void UIOfflineEarnings::Show() {
    LoadPrefab("UI/UIOfflineEarnings", UILayer::Canvas2DBase);
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::离线双倍);
    BindButton("关闭", [this] { Claim(1); });
    BindButton("看广告", [this] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, AdsEvent::离线双倍);
        AdsManager::instance->TryShowRewardAds(AdsEvent::离线双倍, nullptr, this);
    });
    mono()->Find<Text>("矿石")->set_text("+" + UIOre::OnValue(Unclaimed()));
    mono()->Find<Text>("双倍")->set_text("+" + UIOre::OnValue(Unclaimed() * ad_factor));
    UIBaseAniDestory::Show();
    steering_hold_ = mono()->start_routine(HoldSteering());
}

void UIOfflineEarnings::Hide() {
    log::info("OfflineHide");
    UIBaseAniDestory::Hide();
    // Stopped before input returns, or the loop would switch it off again on the next frame.
    steering_hold_.stop();
    InputManager::Instance().isInputEnable = true;
}

void UIOfflineEarnings::OnAdRewarded() {
    // A claim deletes the offer, so a reward that arrives after the panel was closed finds nothing
    // to pay.
    if (Unclaimed() > 0) Claim(ad_factor);
}

void UIOfflineEarnings::Claim(int factor) {
    UIOre::I().OnFlushRock(Unclaimed() * factor);
    offer.Delete();
    Hide();
}

}  // namespace game
