/// The pile on the home island in which the ore of a battle trip waits.
#pragma once

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingHomeStone : public BuildingObj {
public:
    /// From boarding the boat until the pile is collected. Meanwhile the player's ore is the battle pot.
    static bool isNeedShow() { return Waiting().Get(); }
    static void SetIsNeedShow(bool waiting) { Waiting().Set(waiting); }

private:
    static SavedFlag Waiting() { return SavedFlag("BuildingHomeStoneisNeedShow"); }
};

}  // namespace game
