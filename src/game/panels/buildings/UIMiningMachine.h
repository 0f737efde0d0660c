/// The upgrade panel of both kinds of mine.
#pragma once

#include "game/data/mining/MiningMachineData.h"
#include "game/panels/UpgradePanel.h"

namespace game {

class BuildingMine;

class UIMiningMachine : public Panel<UIMiningMachine, UpgradePanel> {
public:
    UIMiningMachine();

    /// Binds it to a mine; do so before `Show`.
    void OnBuildingMine(Ref<BuildingMine> mine);
    void Show() override;

    bool MiningMachine_lv() const;  ///< The mine has a next level.
    bool MiningMachine_TotalGold() const { return CanAfford(); }

private:
    AdsEvent FreeUpgradePlacement() const override;
    AdsEvent InterstitialPlacement() const override;
    bool CanUpgrade() const override { return MiningMachine_lv(); }
    Amount Price() const override;
    void RaiseLevel() override;
    void ShowFigures() override;

    const RowIndex<int, MiningMachineData>& Levels() const;
    void OnTitle(const MiningMachineData& now, const MiningMachineData& next);

    Ref<BuildingMine> BuildingMine_num;
    bool is_machine_ = true;  ///< Kept, because the panel may be closed after its mine is gone.
    Ref<Text> Title_Text;
    std::vector<Ref<Text>> mining_text;  ///< Capacity, next capacity, rate, next rate and level.
    std::vector<Ref<Object>> Gmain;      ///< Two pictures of the machine, then two of the giant rock.
    Ref<Text> advertisingbg_Text;        ///< The level, by the ad button.
};

}  // namespace game
