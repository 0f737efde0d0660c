/// The levels of the giant-rock mine.
#pragma once

#include "game/data/mining/MiningMachineData.h"
#include "game/data/table/TableManager.h"

namespace game {

class GiantRockDataManager : public TableManager<MiningMachineData, GiantRockDataManager> {
public:
    static constexpr char table[] = "GiantRock";

    const RowIndex<int, MiningMachineData> MiningArray = IndexByKey();  ///< By `id`.

    /// Ore a minute at a level.
    Amount MiningMachine_Count(int num) const { return MineLevel(MiningArray, num).Output(); }
    /// The most ore that it stores at a level.
    Amount MiningMachine_MaxzRock(int num) const { return MineLevel(MiningArray, num).Storage(); }
};

}  // namespace game
