/// The upgrade panel of a tower.
#pragma once

#include "game/panels/battle/DefencePanel.h"

namespace game {

class BuildingTower;

class UITower : public Panel<UITower, DefencePanel> {
public:
    UITower() { LoadPanel("UI/UITower", {}); }

    /// Names the building that it works on. Call this before `Show`.
    void OnBuildingMine(const Ref<BuildingTower>& building) { BuildingTower_num = building; }

private:
    AdsEvent FreeUpgradePlacement() const override;
    AdsEvent InterstitialPlacement() const override;
    int RowCount() const override;
    Amount Price() const override;
    void RaiseLevel() override;
    void ShowFigures() override;

    Ref<BuildingTower> BuildingTower_num;
};

}  // namespace game
