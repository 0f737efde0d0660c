/// The new mine's panel: upgrades the mine and hires its miners.
#pragma once

#include "game/panels/UpgradePanel.h"
#include "game/panels/buildings/MinerOffer.h"

namespace game {

struct NewinesData;

class UINewines : public Panel<UINewines, UpgradePanel> {
public:
    UINewines();

    /// Shows it for the mine on island `id`.
    void OnNew(Ref<BuildingNewines> newines, int id);
    void Show() override;
    void Hide() override;
    /// Shows it as a lesson: the player is held until he hires or closes.
    void 判断是否打开(bool b);

private:
    AdsEvent FreeUpgradePlacement() const override;
    AdsEvent InterstitialPlacement() const override;
    bool CanUpgrade() const override { return MiningMachine_lv(); }
    Amount Price() const override;
    void RaiseLevel() override;
    void GrantAdReward() override;
    void ShowFigures() override;

    bool MiningMachine_lv() const;  ///< Whether there is a next level.
    const NewinesData& MapArray() const;
    void OnTitle(const NewinesData& now, const NewinesData& next);
    void RefreshMinerInfo();
    void Hire();
    void 返回();  ///< Ends the lesson.

    std::vector<Ref<Text>> mining_text;  ///< Capacity and multiplier, each now and next, and the level.
    Ref<Text> advertisingbg_Text;        ///< The level, on the ad's side.
    MinerOffer offer_;
    Ref<Object> 新手状态;            ///< The lesson's highlight.
    std::function<void()> 新手引导;  ///< Lets the guide go on; empty outside the lesson.

    Ref<BuildingNewines> newine;
    int id = 0;  ///< Its island.
};

}  // namespace game
