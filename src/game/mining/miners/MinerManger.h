/// The crew of one new mine: it makes the miners, and shares the island's rocks out among them.
#pragma once

#include <memory>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class BuildingNewines;
class BuildingRock;
class BuildingRockParent;
class Miner;

class MinerManger : public Component {
public:
    /// Binds it to its mine, and lists the island's rocks once they have been placed.
    Routine Init(Ref<BuildingNewines> buildingNewines);
    /// Makes miner `i` unless he exists, and a step later sets him to work or has him wait.
    Routine CreateMiner(int i, bool isActive);

    int Count() const { return static_cast<int>(miners.size()); }
    Miner& GetUnlockMiner(int i) const { return *miners.at(i); }
    /// Claims the nearest rock that stands, is not golden and is nobody's; empty when there is none.
    Ref<BuildingRock> GetDisTarget(const Miner& miner) const;
    void UpdateLevel();

private:
    void on_destroy() override;

    Ref<BuildingNewines> _buildingNewines;
    std::vector<std::shared_ptr<Miner>> miners;
    std::vector<Ref<BuildingRockParent>> rockList;
};

}  // namespace game
