/// The tip over a miner who waits to be hired: a call from afar, and the hire button from near.
#pragma once

#include "game/panels/buildings/MinerOffer.h"
#include "game/ui/UIBase.h"

namespace game {

class Miner;

class UIMinerTips : public Panel<UIMinerTips, UIBaseAniDestory> {
public:
    Ref<Object> target;  ///< What it floats over. Set it before showing.

    /// `isTips` chooses the far view.
    void OnShow(Ref<BuildingNewines> newines, Ref<Miner> miner, bool isTips);
    void Hide() override;

private:
    void Show() override;
    void Hire();

    MinerOffer offer_;
    Ref<BuildingNewines> newine;
    Ref<Miner> myMiner;
};

}  // namespace game
