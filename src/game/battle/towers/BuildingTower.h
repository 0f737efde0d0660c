/// A defence tower, which fires cannonballs at the enemies in its range.
#pragma once

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingTower : public BuildingObj {
public:
    static constexpr char BuildName[] = "Island_turrent_M";

    static int S_LV() { return SavedInt("TowerLV").Get(); }
};

}  // namespace game
