/// Draws what the local stand-ins of the ad services are showing: the full-screen card and the banner.
#pragma once

#include "game/ui/RTMono.h"

namespace game {

/// It stands on a canvas of its own, above all panels.
class AdScreen : public Component {
private:
    void late_update() override;
    void UpdateBanner();
    void UpdateCard();

    Ref<Object> banner_;
    Ref<RTMono> card_;  ///< Only while an ad shows.
};

}  // namespace game
