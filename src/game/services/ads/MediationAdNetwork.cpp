/*
 * Drives the mediation service: asks it for ads, and turns its reports into calls on `AdsManager`
 * and into revenue events. `init` starts the service and subscribes `OnReport`, which hands each
 * report to the handler for its format. After a failed load a handler waits through `RetryLater`;
 * after a full-screen ad has closed or failed to show, it loads the next one at once.
 * `AdsManager::instance` must exist before `init` runs, because the banner is created through it
 * and the handlers call it.
 */
#include "game/services/ads/MediationAdNetwork.h"

#include <algorithm>

#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/services/Owned.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/Taichi.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "platform/services/mediation.h"
#include "platform/settings.h"

namespace game {
namespace {

namespace mediation = platform::services::mediation;
namespace settings = platform::settings;
using mediation::Format;
using mediation::Stage;

constexpr int longest_retry_exponent = 6;  // 64 s.
// With waits of 2, 4, 8, 16, 32 and then 64 s, 32 failures in a row take 126 + 26 * 64 = 1790 s,
// about half an hour. The next failure reloads at once and starts the waits over.
constexpr int interstitial_attempts_before_restart = 32;

bool HasBackstopUnit() {
    return DataManager::OtherChannel() == Const::adi214;
}

// The ready check and the show both choose their unit here, so they speak of the same ad.
// `placeId` is the number of an `AdsEvent` written as text; only the backstop placement, in the
// cohort that has the unit, leaves the main one.
std::string InterstitialUnit(const std::string& placeId) {
    const bool backstop = HasBackstopUnit() && placeId == std::to_string(static_cast<int>(AdsEvent::家园保底插屏));
    return backstop ? MediationAdType::Interstitial_android3() : MediationAdType::Interstitial_android();
}

// One amount feeds two separate counts: the running cent and the country's daily thresholds.
void CountRevenue(double revenue, const std::string& ad_type) {
    Taichi::Instance().ImpressionSuccessRevenue001Event(revenue);
    Taichi::Instance().ImpressionSuccessEvent(revenue, ad_type);
}

void ReportImpression(const std::string& unit) {
    const auto revenue = mediation::last_revenue(unit);
    // The service may have no revenue for the unit, or give a negative one; neither is counted.
    // Zero is.
    if (!revenue || *revenue < 0) return;
    const bool is_main = unit == MediationAdType::Interstitial_android();
    CountRevenue(*revenue, is_main ? "adi" : unit == MediationAdType::Reward_Android() ? "adv" : "");
    AnalyticHelper::FireEvent("Ad_Impression_Revenue_IS", Taichi::InDollars(*revenue), true, false);
}

}  // namespace

REGISTER_COMPONENT(MediationAdNetwork);

std::string MediationAdType::Reward_Android() {
    return settings::get_string("rewarded_unit_id");
}

std::string MediationAdType::Interstitial_android() {
    return settings::get_string("interstitial_unit_id");
}

std::string MediationAdType::Interstitial_android3() {
    return settings::get_string("backstop_interstitial_unit_id");
}

std::string MediationAdType::Banner_android() {
    return ConstantData::bannerId();
}

void MediationAdNetwork::init() {
    if (initialized) return log::warning("The ad network has already been started.");
    // `initialized` turns true when the service calls back, not when `init` returns.
    const auto on_started = [this] {
        log::info("The ad network has started.");
        initialized = true;
    };
    mediation::start(settings::get_string("mediation_key"),
                     {MediationAdType::Reward_Android(), MediationAdType::Interstitial_android(),
                      MediationAdType::Interstitial_android3()},
                     Owned(this, on_started));
    // Runs before `listen`, so that the cached or bundled thresholds are in use before a report
    // can bring revenue.
    Taichi::Instance().InitTaichi();
    mediation::listen(Owned(this, [this](const Report& report) { OnReport(report); }));
    CreateBanner();
}

bool MediationAdNetwork::isAdVideoAvailable() {
    return mediation::is_ready(Format::rewarded, MediationAdType::Reward_Android());
}

void MediationAdNetwork::cacheAdVideo() {
    mediation::load(Format::rewarded, MediationAdType::Reward_Android());
}

void MediationAdNetwork::showAdVideo() {
    showAdVideo(MediationAdType::Reward_Android());
}

void MediationAdNetwork::showAdVideo(const std::string& placeId) {
    // The unit is the same for every placement; `placeId` only tells the service where the ad is
    // shown.
    mediation::show(Format::rewarded, MediationAdType::Reward_Android(), placeId);
}

bool MediationAdNetwork::isInterstitialVideoAvailable() {
    return isInterstitialVideoAvailable("");
}

bool MediationAdNetwork::isInterstitialVideoAvailable(const std::string& placeId) {
    return mediation::is_ready(Format::interstitial, InterstitialUnit(placeId));
}

// Retries and reloads come through here too, so a report about one unit asks for both wherever the
// backstop is in use.
void MediationAdNetwork::cacheInterstitialVideo() {
    mediation::load(Format::interstitial, MediationAdType::Interstitial_android());
    if (HasBackstopUnit()) mediation::load(Format::interstitial, MediationAdType::Interstitial_android3());
}

void MediationAdNetwork::showInterstitialVideo() {
    showInterstitialVideo("");
}

void MediationAdNetwork::showInterstitialVideo(const std::string& placeId) {
    const std::string unit = InterstitialUnit(placeId);
    mediation::show(Format::interstitial, unit, placeId);
    // `AdsManager` hears of the show as soon as it is requested, without waiting for `displayed`.
    // If the display then fails, `InterstitialAdLoadFailedEvent` follows this event.
    AdsManager::instance->InterstitialAdShowEvent(unit);
}

void MediationAdNetwork::showDebugView() {
    mediation::set_verbose(true);
    mediation::open_debugger();
}

// Static and without arguments, so that `OnBanner` can hand it to `RetryLater` as it is.
void MediationAdNetwork::CreateBanner() {
    AdsManager::instance->CreateBanner(MediationAdType::Banner_android(),
                                       platform::services::BannerPosition::bottom_center);
}

void MediationAdNetwork::OnReport(const Report& report) {
    switch (report.format) {
        case Format::interstitial: return OnInterstitial(report);
        case Format::rewarded: return OnRewarded(report);
        case Format::banner: return OnBanner(report);
    }
}

void MediationAdNetwork::OnInterstitial(const Report& report) {
    AdsManager& ads = *AdsManager::instance;
    switch (report.stage) {
        // The interstitial units share this counter and its one pending call, so a load of either
        // ends the row of failures.
        case Stage::loaded: retryInterAttempt.attempt = 0; return ads.InterstitialAdReadyEvent();
        case Stage::load_failed:
            ads.InterstitialAdLoadFailedEvent(report.unit);
            if (retryInterAttempt.attempt < interstitial_attempts_before_restart)
                return RetryLater(retryInterAttempt, [this] { cacheInterstitialVideo(); });
            retryInterAttempt.attempt = 0;
            return cacheInterstitialVideo();
        case Stage::displayed: return ReportImpression(report.unit);
        case Stage::display_failed:
            GlobalFunc::IsShowIntersAd = false;
            // A failed display is passed on as a failed load; `AdsManager` gets no separate event
            // for it.
            ads.InterstitialAdLoadFailedEvent(report.unit);
            return cacheInterstitialVideo();
        case Stage::clicked: return ads.InterstitialAdClickedEvent(report.unit);
        case Stage::hidden:
            cacheInterstitialVideo();
            // Cleared before `AdsManager` is told, so that anything it runs on the close already
            // finds the flag off.
            GlobalFunc::IsShowIntersAd = false;
            return ads.InterstitialAdClosedEvent();
        default: return;
    }
}

void MediationAdNetwork::OnRewarded(const Report& report) {
    AdsManager& ads = *AdsManager::instance;
    switch (report.stage) {
        case Stage::loaded: retryRewardAttempt.attempt = 0; return;
        case Stage::load_failed:
            // Unlike interstitials, this count never starts over by itself: from the sixth failure
            // on, a reload is tried every 64 s until one succeeds.
            RetryLater(retryRewardAttempt, [this] { cacheAdVideo(); });
            return ads.RewardedVideoAdShowFailedEvent("");
        case Stage::displayed:
            // The revenue goes out here under its own event name, but enters the totals in
            // `Taichi` only at the `rewarded` stage. An ad left before its reward is not in the
            // day's total.
            ads.RewardedVideoAdDidOpen();
            if (const auto revenue = mediation::last_revenue(report.unit))
                AnalyticHelper::FireEvent("Ad_Impression_Revenue_IS_D", Taichi::InDollars(*revenue), true, false);
            return;
        case Stage::display_failed: cacheAdVideo(); return ads.RewardedVideoAdShowFailedEvent(report.unit);
        case Stage::clicked: return ads.RewardedVideoAdDidClick();
        case Stage::rewarded: ads.RewardedVideoAdDidGiven(report.unit); return ReportImpression(report.unit);
        case Stage::hidden: cacheAdVideo(); return ads.RewardedVideoAdDidClose();
        default: return;
    }
}

void MediationAdNetwork::OnBanner(const Report& report) {
    if (report.stage == Stage::loaded) {
        retryBannerAttempt.attempt = 0;
        bannerStatus = BANNER_STATUS::LOADED;
    } else if (report.stage == Stage::load_failed) {
        log::info("The banner failed to load, with code {}.", report.error_code);
        RetryLater(retryBannerAttempt, CreateBanner);
        bannerStatus = BANNER_STATUS::FAILED;
    } else if (report.stage == Stage::revenue_paid && report.revenue >= 0) {
        // Banner revenue comes with the report itself. The full-screen handlers ignore
        // `revenue_paid` and ask for the unit's last revenue instead.
        CountRevenue(report.revenue, "Banner");
    }
}

void MediationAdNetwork::RetryLater(Retry& retry, std::function<void()> load) {
    // The counter goes up first, so the waits run 2, 4, 8 s and so on. The sixth failure gives 1
    // << 6 = 64 s, and so does the seventh, since `min` holds the exponent at 6 while `attempt`
    // keeps counting.
    const int delay_seconds = 1 << std::min(++retry.attempt, longest_retry_exponent);
    // Keeps one reload pending for each `Retry`. If both interstitial units fail one after the
    // other, the first sets a 2 s wait, and the second cancels it and sets 4 s.
    retry.call.cancel();
    retry.call = call_after(static_cast<float>(delay_seconds), this, std::move(load));
}

}  // namespace game
