/// The hire button and the row of miners' places, which the new mine's panel and the tip over a miner both show.
#pragma once

#include "game/core/prelude.h"

namespace game {

class BuildingNewines;
class RTMono;

class MinerOffer {
public:
    /// Finds the controls. A press plays the upgrade sound and runs `hire`.
    void Bind(const RTMono& controls, Owner owner, std::function<void()> hire);
    void Refresh(const BuildingNewines& mine) const;

    Ref<Object> 下方按钮;  ///< The hire button. Its first three children are its looks.
    Ref<Object> 显示状态;  ///< A child for each place.
};

}  // namespace game
