/// The rock slots of one island. It finds the nearest rock, and drops the refresh prop when none is left.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class BuildingRock;
class BuildingRockParent;

class BuildingRockflush : public Component {
public:
    std::vector<Ref<BuildingRockParent>> rockList;

    /// The slots on an island's open tiles, in the order of the tiles.
    static std::vector<Ref<BuildingRockParent>> SlotsOf(int island);

    /// Fills the list a step later. The home island is given as 0, and its list is handed to the guide.
    Routine Init(int id);
    /// The present rock nearest to the player, if any.
    Ref<BuildingRock> GetDisTarget1() const;

private:
    void on_start() override;
    void InitRockList();
    void OnEveryoneMessageReceived(int island);
    void GetDisTarget() const;  ///< Drops the refresh prop if every rock is down.

    int lsid = 0;    ///< The island as it was given.
    int nameid = 0;  ///< The island as the map numbers it.
};

}  // namespace game
