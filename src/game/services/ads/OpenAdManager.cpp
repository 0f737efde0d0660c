/*
 * Answers the activity each time it offers a chance for an app-open ad. `ShouldShowOpenAdHot`
 * tracks the chance, then checks `canShow`, which the timer or the first request turns off, and a
 * saved flag, before it asks the activity for the ad.
 */
#include "game/services/ads/OpenAdManager.h"

#include "engine/scene/delayed_call.h"
#include "game/data/Saved.h"
#include "game/services/Owned.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "platform/services/activity.h"

namespace game {
namespace {

namespace activity = platform::services::activity;

constexpr float window_seconds = 5;

const SavedInt first_chance_passed("open_ad_manager_first");

}  // namespace

REGISTER_COMPONENT(OpenAdManager);

void OpenAdManager::on_create() {
    // The object carries `canShow`, so it must outlive scene changes.
    object().keep_across_scenes();
    activity::listen_for_open_ads(Owned(this, [this](const std::string& index) { ShouldShowOpenAdHot(index); }),
                                  Owned(this, &AppOpenAdsCallBack));
}

void OpenAdManager::on_start() {
    call_after(window_seconds, this, [this] { canShow = false; });
}

void OpenAdManager::ShouldShowOpenAdHot(const std::string& data) {
    log::info("ShouldShowOpenAdHot {}", data);
    AnalyticDataHelper::Track("open_ads_shouldshow", {{"index", data}});
    if (!canShow) return;
    // Read before it is set: 0 marks the first chance, which is used up without an ad. `canShow`
    // stays on, so a second chance within the same window can still show one.
    const bool IsFirstInGame = first_chance_passed.Get() == 0;
    first_chance_passed.Set(1);
    if (IsFirstInGame) return;
    canShow = false;
    ShowAppOpenAds(data);
}

void OpenAdManager::ShowAppOpenAds(const std::string& data) {
    log::info("ShowAppOpenAds {}", data);
    AnalyticDataHelper::Track("open_ads_shouldshow", {{"page", data}});
    activity::show_open_ad_if_available();
}

void OpenAdManager::AppOpenAdsCallBack(const std::string& data) {
    log::info("AppOpenAdsCallBack {}", data);
    AnalyticDataHelper::Track("open_ads_show_success", {{"page", data}});
}

}  // namespace game
