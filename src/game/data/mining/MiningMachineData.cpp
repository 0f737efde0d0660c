/*
 * Parses the amounts of a mine level once, at loading, but scales output and storage at each call,
 * so their results hold just for the world that was current then.
 */
#include "game/data/mining/MiningMachineData.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/data/world/WorldDataManager.h"

namespace game {

void MiningMachineData::Derive() {
    upgradeCostGoldlong = parse_amount(upgradeCostGold);
    miningEfficiencylong = parse_amount(miningEfficiency);
    capacitylong = parse_amount(capacity);
}

Amount MiningMachineData::Output() const {
    return WorldDataManager::Revenue(miningEfficiencylong);
}

Amount MiningMachineData::Storage() const {
    return WorldDataManager::Revenue(capacitylong);
}

const MiningMachineData& MineLevel(const RowIndex<int, MiningMachineData>& levels, int level) {
    // Clamping by the row count needs ids that run from 1 without gaps: with 50 rows, level 60
    // reads row 50. A level below 1 throws.
    return levels[std::min(level, levels.size())];
}

}  // namespace game
