/// The ad network over the mediation service: it keeps ads loaded, and reports their life and their revenue.
#pragma once

#include <functional>

#include "engine/scene/delayed_call.h"
#include "game/services/ads/AdNetwork.h"

namespace platform::services::mediation {
struct Report;
}

namespace game {

/// The ad units, from the settings.
struct MediationAdType {
    static std::string Reward_Android();
    static std::string Interstitial_android();
    static std::string Interstitial_android3();  ///< For the backstop, in the cohort that has a unit for it.
    static std::string Banner_android();
};

class MediationAdNetwork : public AdNetwork {
public:
    void init() override;

    bool isAdVideoAvailable() override;
    void cacheAdVideo() override;
    void showAdVideo() override;
    void showAdVideo(const std::string& placeId) override;

    bool isInterstitialVideoAvailable() override;
    bool isInterstitialVideoAvailable(const std::string& placeId) override;
    void cacheInterstitialVideo() override;
    void showInterstitialVideo() override;
    void showInterstitialVideo(const std::string& placeId) override;

    void showDebugView() override;

private:
    using Report = platform::services::mediation::Report;

    /// The one pending reload of a kind of ad.
    struct Retry {
        int attempt = 0;  ///< Failures in a row.
        DelayedCall call;
    };

    void OnReport(const Report& report);
    void OnInterstitial(const Report& report);
    void OnRewarded(const Report& report);
    void OnBanner(const Report& report);
    /// Waits twice as long after each failure.
    void RetryLater(Retry& retry, std::function<void()> load);
    static void CreateBanner();

    Retry retryRewardAttempt, retryInterAttempt, retryBannerAttempt;
};

}  // namespace game
