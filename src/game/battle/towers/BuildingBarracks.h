/// The barracks, which keep a company of soldiers.
#pragma once

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingBarracks : public BuildingObj {
public:
    static constexpr char BuildName[] = "Island_training_M";

    static int S_LV() { return SavedInt("BarracksLV").Get(); }
};

}  // namespace game
