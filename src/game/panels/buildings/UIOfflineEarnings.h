/// Shows the ore that was earned while the player was away. Closing pays it once, and an ad pays it twice.
#pragma once

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class UIOfflineEarnings : public Panel<UIOfflineEarnings, UIBaseAniDestory>, public IAdRewarded {
public:
    /// The ore on offer. It is saved until it is claimed.
    static Amount Unclaimed();

    /// Adds `rock` to the offer, and shows it.
    void OnShow(Amount rock, Amount coins);
    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;

    Amount coin;  ///< The gold that came with the offer; neither shown nor paid.

private:
    void Claim(int factor);

    RoutineHandle steering_hold_;
};

}  // namespace game
