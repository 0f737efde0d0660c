/// An island's new mine, worked by hired miners.
#pragma once

#include "engine/base/amount.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingNewines : public BuildingObj {
public:
    int LV() const;
    int MinerCount() const;
    int Island() const { return TileIsland(); }
    /// Shows or hides the upgrade mark, once the mine is built.
    void 武器感叹(bool b);
    /// Takes a miner's delivery into its stock.
    void OnRockMiner(Amount ore);
};

}  // namespace game
