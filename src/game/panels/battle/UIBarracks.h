/// The upgrade panel of the barracks.
#pragma once

#include "game/panels/battle/DefencePanel.h"

namespace game {

class BuildingBarracks;

class UIBarracks : public Panel<UIBarracks, DefencePanel> {
public:
    UIBarracks() { LoadPanel("UI/UIBarracks", {}); }

    /// Names the building that it works on. Call this before `Show`.
    void OnBuildingMine(const Ref<BuildingBarracks>& building) { BuildingBarracks_num = building; }

private:
    AdsEvent FreeUpgradePlacement() const override;
    AdsEvent InterstitialPlacement() const override;
    int RowCount() const override;
    Amount Price() const override;
    void RaiseLevel() override;
    void ShowFigures() override;

    Ref<BuildingBarracks> BuildingBarracks_num;
};

}  // namespace game
