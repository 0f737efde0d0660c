/// The offer to turn a taken lair into a mine, for ore or for an ad.
#pragma once

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class BuildingMonsterbirthHome;

class UMonsterNewines : public Panel<UMonsterNewines, UIBaseAni>, public IAdRewarded {
public:
    UMonsterNewines();

    /// Makes the offer for that lair, at that price in ore.
    void OnNew(const Ref<BuildingMonsterbirthHome>& newines, Amount rocks);
    void Show() override;
    void OnAdRewarded() override { Convert(); }

private:
    bool CanAfford() const;
    void OnPayButton();
    void OnAdButton();
    void PayAndConvert();
    void Convert();

    Ref<BuildingMonsterbirthHome> newine;
    Amount rock;  ///< The price.
    Ref<Button> pay_button_;
};

}  // namespace game
