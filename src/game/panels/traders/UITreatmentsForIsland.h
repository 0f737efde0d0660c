/// The island healer's offer: the next piece of island armour.
#pragma once

#include "game/panels/traders/GemOfferPanel.h"

namespace game {

class BuildingTreatmentsForIsland;

class UITreatmentsForIsland : public Panel<UITreatmentsForIsland, GemOfferPanel> {
public:
    void Show() override;
    void OnAdRewarded() override;
    void UpdatedParameter();
    /// What the armour does.
    static std::string OnDescribe();

    Ref<BuildingTreatmentsForIsland> buildingTreatmentsForIsland;  ///< The healer whose ring was entered last.

private:
    void BuyWithGems() override;
    void HandOver(bool heals);
};

}  // namespace game
