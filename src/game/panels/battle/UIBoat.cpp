/*
 * Shows the stock of battle entries over a followed object and lets the player wait for one. The
 * stock itself lives in `BattleEntries`; the panel reads it and redraws after a use, a refill or
 * an ad. While the stock is short, a routine refills it once a second and moves the bar. A waiting
 * player leaves a departure in `enterbattle`, which the next entry sets off, whether it comes from
 * the refill or from the ad.
 */
#include "game/panels/battle/UIBoat.h"

#include "engine/animation/tween.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/core/time/TimeTool.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/helpers/ScreenFollower.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr AdsEvent placement = AdsEvent::倒计时进入副本;
constexpr float button_pop_seconds = 0.3f;

}  // namespace

void UIBoat::ShowOver(const Ref<Object>& followed) {
    target = followed;
    Show();
}

void UIBoat::Show() {
    LoadPrefab("UI/UIBoat", UILayer::Canvas2DBase);
    _formTranform->set_sibling_index(0);
    搜索 = _mono->Find<Text>("搜索");
    进度 = _mono->Find<Slider>("进度");
    进度值 = _mono->Find<Text>("进度值");
    已满 = _mono->FindGameObject("已满");
    未满 = _mono->FindGameObject("未满");
    按钮 = _mono->FindGameObject("按钮");
    BindButton("按钮", [this] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
        AdsManager::instance->TryShowRewardAds(placement, {}, this);
    });
    _formTranform->at("self")->require<ScreenFollower>()->target = target;

    // Credits the entries that have come due before the first drawing, so that the panel doesn't
    // open with an old count.
    BattleEntries::Refill();
    RefreshData();
    StopWaiting();
    UIBaseAniDestory::Show();
    StartCountdown();
}

void UIBoat::Hide() {
    countdown_.stop();
    // Drops the waiting departure, so an ad that pays out after the panel has closed still grants
    // its entry but sends nobody off.
    enterbattle = nullptr;
    UIBaseAniDestory::Hide();
}

void UIBoat::RefreshData() {
    // Without a loaded form there are no controls to write to. An ad may pay out at such a time.
    if (!_formTranform) return;
    const int count = CurrentCount();
    已满->set_active(count == TotalTime);
    未满->set_active(count != TotalTime);
    const std::string left = count == 0 ? "<color=#FF0000>0</color>" : std::to_string(count);
    搜索->set_text(fmt::format("{}({}/{})", LanguagesManager::Name("battlefind"), left, TotalTime));
}

// The refill.

void UIBoat::次数操作() {
    BattleEntries::Use();
    // The entry is used up even when the panel is hidden; only the drawing is skipped. The
    // countdown is started again because it ends by itself once the stock is full.
    if (!_isShow) return;
    RefreshData();
    StartCountdown();
}

void UIBoat::StartCountdown() {
    // Stops the old routine first, so that two of them don't run side by side.
    countdown_.stop();
    countdown_ = _mono->start_routine(CountDown());
}

Routine UIBoat::CountDown() {
    while (CurrentCount() < TotalTime) {
        if (BattleEntries::Refill() > 0) {
            RefreshData();
            DepartIfWaiting();
        }
        // With 90 s waited of an interval of 300 s, the text shows the 210 s left and the bar
        // stands at 0.3.
        const auto waited = static_cast<double>(BattleEntries::Waited());
        const auto interval = static_cast<double>(BattleEntries::Interval());
        进度值->set_text(TimeTool::SpecificText(interval - waited, TimeTool::Type::Minute, "天", ":", ":", ""));
        进度->set_value(static_cast<float>(waited / interval));
        co_await seconds(1);
    }
}

// Waiting for an entry.

void UIBoat::WaitForEntry(Owner owner, std::function<void()> depart) {
    设置按钮(true);
    enterbattle = [owner, depart = std::move(depart)] {
        if (owner.alive()) depart();
    };
}

void UIBoat::StopWaiting() {
    设置按钮(false);
    enterbattle = nullptr;
}

void UIBoat::DepartIfWaiting() {
    // Empties `enterbattle` before the call, so each wait departs once at most, even if the
    // departure hides the panel or starts another wait.
    if (const auto depart = std::exchange(enterbattle, nullptr)) depart();
}

void UIBoat::设置按钮(bool isActive) {
    if (!_formTranform) return;
    // Ends the tween under way, so that a shrink begun just before doesn't work against the growth
    // and switch the button off again.
    tween::kill(按钮);
    if (!isActive) {
        tween::scale(按钮, 0, button_pop_seconds).then(按钮, [button = 按钮] { button->set_active(false); });
        return;
    }
    按钮->set_active(CurrentCount() <= 0);
    按钮->set_local_scale(0);
    tween::scale(按钮, 1, button_pop_seconds);
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement);
}

// The departure closes the panel. If the player has walked off meanwhile, it stays and shows the new entry.
void UIBoat::OnAdRewarded() {
    // Set before the departure, which runs at the end of this method and so finds the flag already
    // true.
    isRewardEnter = true;
    BattleEntries::Grant();
    RefreshData();
    DepartIfWaiting();
}

}  // namespace game
