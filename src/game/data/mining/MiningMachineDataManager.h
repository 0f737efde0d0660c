/// The levels of the mining machine.
#pragma once

#include "game/data/mining/MiningMachineData.h"
#include "game/data/table/TableManager.h"

namespace game {

class MiningMachineDataManager : public TableManager<MiningMachineData, MiningMachineDataManager> {
public:
    static constexpr char table[] = "miningMachine";

    const RowIndex<int, MiningMachineData> MiningArray = IndexByKey();  ///< By `id`.
    int miningLv = 1;                                                   ///< The machine's level as last reported.

    static bool MiningMachineData_LV();  ///< This world's machine has been built.
    static void SetMiningMachineData_LV(bool built);

    /// Ore a minute at a level; 0 until the machine is built.
    Amount MiningMachine_Count(int num) const;
    /// The most ore that it stores at a level.
    Amount MiningMachine_MaxzRock(int num) const { return MineLevel(MiningArray, num).Storage(); }
};

}  // namespace game
