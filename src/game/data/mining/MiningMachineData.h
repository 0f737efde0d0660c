/// One level of a mine that works by itself: the mining machine or the giant rock.
#pragma once

#include "game/data/table/RowIndex.h"
#include "game/data/table/TableParser.h"

namespace game {

struct MiningMachineData {
    int id = 0;  ///< The level.
    int lv = 0;
    std::string upgradeCostGold;   ///< Gold for the next level.
    std::string miningEfficiency;  ///< Ore a minute.
    std::string capacity;
    TABLE_COLUMNS(id, lv, upgradeCostGold, miningEfficiency, capacity)

    int Key() const { return id; }
    void Derive();

    Amount Output() const;   ///< Ore a minute in the current world.
    Amount Storage() const;  ///< The capacity in the current world.

    Amount upgradeCostGoldlong, miningEfficiencylong, capacitylong;
};

/// The row of a level, or the last one for a level beyond the table.
const MiningMachineData& MineLevel(const RowIndex<int, MiningMachineData>& levels, int level);

}  // namespace game
