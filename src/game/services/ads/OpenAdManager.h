/// Decides on app-open ads: one in a run, only in its first seconds, and not at an install's first chance.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

class OpenAdManager : public Component {
public:
    static void ShowAppOpenAds(const std::string& data);

private:
    void on_create() override;
    void on_start() override;

    // From the activity.
    void ShouldShowOpenAdHot(const std::string& data);
    static void AppOpenAdsCallBack(const std::string& data);

    bool canShow = true;
};

}  // namespace game
