/// What the ad layer needs of an ad network.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

/// A `placeId` is an `AdsEvent` in decimal.
class AdNetwork : public Component {
public:
    enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };
    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;

    virtual bool isInitialized() const { return initialized; }
    virtual void init() {}

    // Rewarded ads.
    virtual bool isAdVideoAvailable() { return true; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual void showAdVideo(const std::string& /*placeId*/) {}

    // Interstitials.
    virtual bool isInterstitialVideoAvailable() { return true; }
    virtual bool isInterstitialVideoAvailable(const std::string& /*placeId*/) { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo() {}
    virtual void showInterstitialVideo(const std::string& /*placeId*/) {}

    virtual void showDebugView() {}

protected:
    bool initialized = false;  ///< The network has reported that it has started.
};

}  // namespace game
