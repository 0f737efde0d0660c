/// The one way in for ads: decides whether one may be shown, drives the ad network and hands back the reward.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/prelude.h"
#include "game/services/ads/AdsEvent.h"
#include "game/services/ads/IAdRewarded.h"

namespace platform::services {
enum class BannerPosition;
}

namespace game {

class AdNetwork;
class TimeEvent;

/// Where the current full-screen ad stands. `Load`, `FAIL` and `CLOSE` last until the next update.
enum class AdPlayState { NONE, Load, PLAY, GIVEN, FAIL, CLOSE };

class AdsManager : public Component {
public:
    using FailCallback = std::function<void(const std::string&)>;

    static inline Ref<AdsManager> instance;
    static inline bool IsAllowShowInters = true;  ///< The interval since the last interstitial has passed.
    /// Run once, when set, if the activity's rewarded interstitial cannot be loaded or shown.
    static inline std::function<void()> FailLoadInterRewardAds;

    bool isAdvOn = false;  ///< Cheat: every rewarded request pays at once.

    /// Shows a rewarded ad, waiting up to 3 s for one. `source` (pass `this`) is paid at most once, and only if it
    /// still lives; so too `failCallback` gets "error" when no ad was found. `wait` tries a failed show once more.
    void TryShowRewardAds(AdsEvent type, FailCallback failCallback, Ref<IAdRewarded> source, bool wait = false);
    /// Shows an interstitial if one is due and ready. `必定显示` (must show) makes it due at any time.
    /// Returns whether it was due, in which case `callback` has run, ad or no ad.
    bool ShowInterstitialVideo(AdsEvent type, const std::function<void()>& callback = {}, bool 必定显示 = false,
                               bool isWait = false);
    /// Holds interstitials back for that much game time from now.
    void ResetTimeEvent(float timeInterval);

    void CreateBanner(const std::string& adUnitIdentifier, platform::services::BannerPosition bannerPosition);
    void ShowBanner(const std::string& adUnitIdentifier);
    void ShowBannerNotFirst(const std::string& adUnitIdentifier);  ///< Unless `DataManager::IsFirstStart`.
    void HideBanner(const std::string& adUnitIdentifier);
    void ShowDebugView();

    // From the ad network.
    void RewardedVideoAdDidOpen();
    void RewardedVideoAdDidGiven(const std::string& msg);
    void RewardedVideoAdDidClose();
    /// A failed display, or with an empty `msg` a failed load.
    void RewardedVideoAdShowFailedEvent(const std::string& msg);
    void RewardedVideoAdDidClick();
    void InterstitialAdShowEvent(const std::string& msg);
    void InterstitialAdClosedEvent();
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const std::string& msg);
    void InterstitialAdClickedEvent(const std::string& msg);

    void describe(Fields& fields) override;

private:
    void on_create() override;
    void on_start() override;
    void on_pause(bool paused) override;
    void on_destroy() override;
    void update() override;

    Routine PrepareVideo(float delay, bool isFirstLoad);
    Routine NotAvailableToDo(AdsEvent type, FailCallback failCallback, Ref<IAdRewarded> source, bool wait);
    void ShowRewardAds(AdsEvent type, bool wait);
    void PayRequester();
    void CountFirstDayReward();
    void PlayInterstitial(AdsEvent type);
    void LogState(std::string_view what) const;

    // From the activity, about its own rewarded interstitial.
    void ListenToActivity();
    void OnUserEarnedReward();
    void OnInterRewardShowed();
    void OnDismissedFullScreenContent();
    void OnInterRewardLoadFail();

    Ref<AdNetwork> mAdNetwork;
    AdsEvent mRewardType = AdsEvent::NONE;  ///< The placement of the latest request, of either kind.
    Ref<IAdRewarded> mFromSource;           ///< Who is still owed the reward.
    AdPlayState mAdPlayState = AdPlayState::NONE;
    std::shared_ptr<TimeEvent> timeEvent;  ///< Ends the interval between interstitials.
    RoutineHandle waiting_;
};

}  // namespace game
