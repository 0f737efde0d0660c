/*
 * Takes the game's requests for ads, passes them to the ad network and acts on the events that
 * come back. A rewarded request waits briefly for an ad, and its requester is paid when the ad
 * closes, if a reward was given by then. Interstitials are spaced by a timer that holds
 * IsAllowShowInters at false. The requester, the placement and the play state are single fields
 * shared by all of these, so the manager follows one ad at a time.
 */
#include "game/services/ads/AdsManager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/delayed_call.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/core/time/TimeTool.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/services/Owned.h"
#include "game/services/ads/AdNetwork.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "game/ui/screens/UIConfirmShowAd.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/screens/UIWaiting.h"
#include "game/world/map/BackstopClock.h"
#include "platform/services/activity.h"
#include "platform/services/mediation.h"

namespace game {
namespace {

namespace activity = platform::services::activity;
namespace mediation = platform::services::mediation;

constexpr AdsType rewarded = AdsType::adv激励视频, interstitial = AdsType::adi插屏广告;

constexpr float first_load_delay_seconds = 1;
constexpr float wait_for_ad_seconds = 3, poll_seconds = 0.1f, second_try_seconds = 3;
constexpr int open_ad_hold_seconds = 60;  // No app-open ad right after another full-screen ad.
constexpr int first_day_rewards_reported = 7;
// An event is sent only when the running total of interstitials hits one of these numbers.
constexpr int interstitial_counts_reported[] = {1, 3, 6, 9, 15};

const SavedTime 安装时间("anzhuangshijian");  // Install time.
const SavedInt wk_adv_count("wk_adv_count");  // Rewarded ads watched within a day of it.

std::string PlaceId(AdsEvent type) {
    return std::to_string(static_cast<int>(type));
}

void AllowOpenAds() {
    // Ends the longer hold that showing an ad puts on app-open ads, so each way in which an ad
    // ends has to come through here.
    GlobalFunc::SetOpenAdWaitTime(ConstantData::DefalutOpenAdWaitTime, false);
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::describe(Fields& fields) {
    fields.required("mAdNetwork", mAdNetwork);
}

void AdsManager::on_create() {
    // 0 means never saved, so the install time is written on the first run only.
    if (安装时间.Get() == 0) 安装时间.Set(TimeTool::ClientUTCNowSeconds());
    if (!instance) {
        instance = this;
    } else {
        object().destroy();
    }
}

void AdsManager::on_start() {
    // A duplicate that on_create has marked for destruction must not start the network or listen a
    // second time.
    if (instance != this) return;
    mAdNetwork->init();
    ListenToActivity();
    start_routine(PrepareVideo(first_load_delay_seconds, true));
}

void AdsManager::on_pause(bool paused) {
    if (!paused) Const::SetIsGamePlaying(true);
}

void AdsManager::on_destroy() {
    // The flag outlives this object, but the timer that would set it again belongs to it. Without
    // this reset, a manager destroyed during the interval would leave interstitials blocked.
    if (instance == this) IsAllowShowInters = true;
}

// Load, FAIL and CLOSE last until the next update and then move on. GIVEN is left alone, because
// it has to last until the ad closes.
void AdsManager::update() {
    if (mAdPlayState == AdPlayState::Load) {
        mAdPlayState = AdPlayState::PLAY;
    } else if (mAdPlayState == AdPlayState::FAIL || mAdPlayState == AdPlayState::CLOSE) {
        mAdPlayState = AdPlayState::NONE;
    }
}

Routine AdsManager::PrepareVideo(float delay, bool isFirstLoad) {
    if (!mAdNetwork->isInitialized()) co_await seconds(poll_seconds);
    if (delay > 0) co_await seconds(delay);
    mAdNetwork->cacheInterstitialVideo();
    // The rewarded ad is fetched here only on the first load; later calls renew just the
    // interstitial.
    if (isFirstLoad && !mAdNetwork->isAdVideoAvailable()) mAdNetwork->cacheAdVideo();
}

void AdsManager::LogState(std::string_view what) const {
    log::info("(AdsManager) {}, in state {}", what, static_cast<int>(mAdPlayState));
}

// Rewarded ads.

void AdsManager::TryShowRewardAds(AdsEvent type, FailCallback failCallback, Ref<IAdRewarded> source, bool wait) {
    // Kept in fields because the reward arrives later, through network events that carry neither
    // the placement nor the requester.
    mRewardType = type;
    mFromSource = source;
    AnalyticDataHelper::Set_ads_request(rewarded, type);
    if (isAdvOn && source) {
        mFromSource = {};
        source->OnAdRewarded();
    }
    waiting_.stop();  // There is one overlay and one requester, so a new request takes over from a waiting one.
    waiting_ = start_routine(NotAvailableToDo(type, std::move(failCallback), std::move(source), wait));
}

// Asks for an ad every 0.1 s for up to 3 s while the overlay is up. An ad that is ready in time is
// shown at once. If it is ready only after the overlay has gone, the player is asked first, and if
// there is none, the failure is reported and the same panel opens.
Routine AdsManager::NotAvailableToDo(AdsEvent type, FailCallback failCallback, Ref<IAdRewarded> source, bool wait) {
    UIWaiting& overlay = UIWaiting::I();
    overlay.ShowForDelayHide(wait_for_ad_seconds, [] { UITips::I().Show("adv_load_fail", true); });
    // The overlay's countdown ends with it, should something else hide it.
    while (!mAdNetwork->isAdVideoAvailable() && !overlay.NeedClose() && overlay.isShow()) {
        mAdNetwork->cacheAdVideo();
        co_await seconds(poll_seconds);
    }
    // Has to be read before Hide, after which the overlay no longer tells whether the wait was cut
    // short.
    const bool in_time = overlay.isShow();
    overlay.Hide();
    if (!mAdNetwork->isAdVideoAvailable()) {
        // The requester may have been destroyed during the wait, and then its callback is not run.
        if (failCallback && source) failCallback("error");
        AnalyticDataHelper::Setads_request_fail(rewarded, mRewardType, "adv_not_available");
        UIConfirmShowAd::I().Show();
    } else if (in_time) {
        ShowRewardAds(type, wait);
    } else {
        UIConfirmShowAd::I().Show();
    }
}

void AdsManager::ShowRewardAds(AdsEvent type, bool wait) {
    if (!mAdNetwork->isAdVideoAvailable()) {
        if (!wait) AnalyticDataHelper::Setads_request_fail(rewarded, mRewardType, "!wait");
        mAdNetwork->cacheAdVideo();
        // One more try after 3 s. It passes false for `wait`, so a second miss ends the request.
        if (wait) call_after(second_try_seconds, this, [this] { ShowRewardAds(mRewardType, false); });
        return;
    }
    // The game stays stopped until the ad closes or fails to display; both handlers set it playing
    // again.
    Const::SetIsGamePlaying(false);
    mAdNetwork->showAdVideo(PlaceId(type));
    GlobalFunc::SetOpenAdWaitTime(open_ad_hold_seconds, true);
    mRewardType = type;
    AnalyticDataHelper::Setads_request_success(rewarded, type);
    AnalyticDataHelper::Setads_show(rewarded, type);
}

void AdsManager::RewardedVideoAdDidOpen() {
    if (DataManager::EventFirstShowAdvSuccess() == 0) DataManager::SetEventFirstShowAdvSuccess(1);
    DataManager::SetRewardAdOpenCount(DataManager::RewardAdOpenCount() + 1);
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven(const std::string&) {
    // Only noted here; the payment waits for the close event, when the game is running again.
    mAdPlayState = AdPlayState::GIVEN;
}

void AdsManager::RewardedVideoAdDidClose() {
    Const::SetIsGamePlaying(true);
    // Tested before the state becomes CLOSE below, which would wipe out the mark. An ad closed
    // without a reward pays nothing.
    if (mAdPlayState == AdPlayState::GIVEN) {
        PayRequester();
        AnalyticDataHelper::Setads_success(rewarded, mRewardType);
        CountFirstDayReward();
    }
    mAdPlayState = AdPlayState::CLOSE;
    AllowOpenAds();
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& msg) {
    // A load may fail while another ad is on the screen, and must not disturb that one.
    const bool display_failed = !msg.empty();
    if (display_failed) Const::SetIsGamePlaying(true);
    // An empty message stands for a failed load. If one arrives between the reward and the close,
    // GIVEN survives and the requester is still paid.
    if (display_failed || mAdPlayState != AdPlayState::GIVEN) mAdPlayState = AdPlayState::FAIL;
    AnalyticDataHelper::Setads_request_fail(rewarded, mRewardType, msg);
    AllowOpenAds();
}

void AdsManager::RewardedVideoAdDidClick() {
    LogState("Rewarded ad clicked");
}

void AdsManager::PayRequester() {
    // The source is emptied as it is handed over, so a second event cannot pay the same requester
    // twice. The guard keeps an exception in the requester from cutting short the rest of the
    // close handling.
    guarded(this, [this] { GlobalFunc::OnAdDidCallback(mRewardType, std::exchange(mFromSource, {})); });
}

// An install time still to come was saved by a clock since set back: the first day is counted from now, so that it
// lasts a day rather than as long as the clock ran ahead.
void AdsManager::CountFirstDayReward() {
    const std::int64_t now = TimeTool::ClientUTCNowSeconds();
    if (安装时间.Get() > now) 安装时间.Set(now);
    const bool first_day = now - 安装时间.Get() <= TimeTool::DAY;
    const int count = wk_adv_count.Get() + 1;
    // The eighth reward is neither saved nor reported, so the stored count stops at 7.
    if (!first_day || count > first_day_rewards_reported) return;
    wk_adv_count.Set(count);
    AnalyticDataHelper::Set_CommonType(fmt::format("wk_adv_{}", count), AnalyticDataHelper::WithProgress());
}

// The activity's rewarded interstitial.

void AdsManager::ListenToActivity() {
    // The listener may be called after the manager has gone; Owned turns such a call into nothing.
    activity::listen(Owned(this, [this](activity::Stage stage) {
        switch (stage) {
            case activity::Stage::loaded: return;
            case activity::Stage::showed: return OnInterRewardShowed();
            case activity::Stage::earned_reward: return OnUserEarnedReward();
            case activity::Stage::dismissed: return OnDismissedFullScreenContent();
            case activity::Stage::load_failed:
            case activity::Stage::failed_to_show: return OnInterRewardLoadFail();
        }
    }));
}

void AdsManager::OnInterRewardShowed() {
    AnalyticDataHelper::Track("rwd_adi_show_success");
    GlobalFunc::SetOpenAdWaitTime(open_ad_hold_seconds, false);
}

void AdsManager::OnUserEarnedReward() {
    AnalyticDataHelper::Track("rwd_adi_show_success");
    // Paid as soon as the reward is earned, unlike the rewarded video, which pays on closing.
    PayRequester();
}

void AdsManager::OnDismissedFullScreenContent() {
    if (GlobalFunc::ShowIntersAdCallback) GlobalFunc::ShowIntersAdCallback();
    AllowOpenAds();
    GlobalFunc::IsShowIntersAd = false;
}

void AdsManager::OnInterRewardLoadFail() {
    // The hook is cleared before it runs, so it fires once and may itself set a new one.
    if (const auto hook = std::exchange(FailLoadInterRewardAds, nullptr)) hook();
}

// Interstitials.

bool AdsManager::ShowInterstitialVideo(AdsEvent type, const std::function<void()>& callback, bool 必定显示, bool) {
    // False means that nothing happened and `callback` was not run. With 必定显示 neither the first
    // play nor the interval holds the request back.
    if (!必定显示 && (DataManager::IsFirstPlayInst() || !IsAllowShowInters)) return false;
    // Runs before any ad and whether or not one is ready, so a caller can put its next step here.
    // A result of true therefore does not promise that an ad was shown.
    if (callback) callback();
    // Only a request with 必定显示 gets this far during the interval; on this channel it has its
    // callback run but shows no ad.
    if (DataManager::OtherChannel() == Const::noadi && !IsAllowShowInters) return true;

    AnalyticDataHelper::SetINTads_shouldshow(type);
    AnalyticDataHelper::Set_ads_request(interstitial, type);
    mRewardType = type;
    const bool ready = mAdNetwork->isInterstitialVideoAvailable(PlaceId(type));
    AnalyticDataHelper::SetAdi_isReady(ready ? 1 : 0);
    Const::SetIsGamePlaying(true);
    if (ready) {
        PlayInterstitial(type);
    } else {
        AnalyticDataHelper::Setads_request_fail(interstitial, type, "");
        // Nothing was ready, so an interstitial is fetched for a later request; this one is not
        // tried again.
        start_routine(PrepareVideo(0, false));
    }
    return true;
}

void AdsManager::PlayInterstitial(AdsEvent type) {
    // The interval counts from the moment of showing, not from the closing.
    ResetTimeEvent(Global::Float("adsInterval"));
    GlobalFunc::IsShowIntersAd = true;
    AnalyticDataHelper::Setads_request_success(interstitial, type);
    AnalyticDataHelper::Setads_show(interstitial, type);
    mAdNetwork->showInterstitialVideo(PlaceId(type));
    GlobalFunc::SetOpenAdWaitTime(open_ad_hold_seconds, true);
    if (!BattleManger::isBattle) BackstopClock::重置保底时间();
    call_after_real(0, this, [this] { GlobalFunc::SendMessage(this, "", "ShowInterstitialVideoSuccess", 0); });
}

// A running timer is given the new time instead of a second one being added, since the older one
// would otherwise end the new interval early.
void AdsManager::ResetTimeEvent(float timeInterval) {
    IsAllowShowInters = false;
    if (timeEvent) return timeEvent->SetExcuteTime(timeInterval);
    timeEvent = Timer::After(timeInterval, this, [this] {
        IsAllowShowInters = true;
        // Cleared so that the next interstitial starts a new timer instead of setting the time of
        // a finished one.
        timeEvent = nullptr;
    });
}

void AdsManager::InterstitialAdShowEvent(const std::string&) {
    if (DataManager::EventFirstShowAdiSuccess() == 0) DataManager::SetEventFirstShowAdiSuccess(1);
    AnalyticDataHelper::Setads_success(interstitial, mRewardType);
    mAdPlayState = AdPlayState::Load;
    const int count = DataManager::InterAdOpenCount() + 1;
    DataManager::SetInterAdOpenCount(count);
    // The third interstitial sends "adi_show1_3", the fourth sends nothing.
    if (std::ranges::count(interstitial_counts_reported, count) > 0)
        AnalyticHelper::FireEvent(fmt::format("adi_show1_{}", count));
}

void AdsManager::InterstitialAdClosedEvent() {
    // The next interstitial is fetched at once, so that it has the whole interval to load.
    start_routine(PrepareVideo(0, false));
    mAdPlayState = AdPlayState::CLOSE;
    AllowOpenAds();
    if (GlobalFunc::ShowIntersAdCallback) GlobalFunc::ShowIntersAdCallback();
}

void AdsManager::InterstitialAdReadyEvent() {
    LogState("Interstitial ready");
}

void AdsManager::InterstitialAdLoadFailedEvent(const std::string& msg) {
    LogState("Interstitial failed: " + msg);
}

void AdsManager::InterstitialAdClickedEvent(const std::string& msg) {
    LogState("Interstitial clicked: " + msg);
}

// The banner.

void AdsManager::CreateBanner(const std::string& adUnitIdentifier, platform::services::BannerPosition bannerPosition) {
    mediation::create_banner(adUnitIdentifier, {.position = bannerPosition,
                                                .placement = "MY_BANNER_PLACEMENT",
                                                .extra_parameters = {{"adaptive_banner", "true"}},
                                                .background = "#000000FF"});
}

void AdsManager::ShowBanner(const std::string& adUnitIdentifier) {
    mediation::show_banner(adUnitIdentifier);
    // The status is set by hand here and in HideBanner, because these calls go to the mediation
    // service and not through the network object.
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::SHOWED;
}

void AdsManager::ShowBannerNotFirst(const std::string& adUnitIdentifier) {
    // No banner during the player's first start.
    if (!DataManager::IsFirstStart()) ShowBanner(adUnitIdentifier);
}

void AdsManager::HideBanner(const std::string& adUnitIdentifier) {
    mediation::hide_banner(adUnitIdentifier);
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::HIDE;
}

void AdsManager::ShowDebugView() {
    mAdNetwork->showDebugView();
}

}  // namespace game
