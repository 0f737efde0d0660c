/// An empty plot of a battle map. Standing on it offers a tower or barracks.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class BuildingBattleUnbuild : public BuildingObj {
public:
    static constexpr char BuildName[] = "BattleUnbuildModel";

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

private:
    void Init() override;
    void BattleGameOver() override;
    void WithdrawOffer() const;
};

}  // namespace game
