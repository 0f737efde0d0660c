/*
 * Draws shop row ids by chance, with each row's first as its weight, either from the whole table
 * or from a run of ids that starts at 1. It also picks a row's refusal value by the level of the
 * mining machine.
 */
#include "game/data/features/ShopDataManager.h"

#include <algorithm>

#include "game/core/util/RandomHelper.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/data/table/Weights.h"

namespace game {

REGISTER_TABLE(ShopDataManager);

int ShopDataManager::Num_Rand() const {
    Weights odds;
    for (const ShopData& row : mItemArray) odds.add(row.id, row.first);
    return RandomHelper::GetRanId(odds);
}

int ShopDataManager::On_Rand(int id) const {
    // Leaves out id itself: for 4, the draw is among 1, 2 and 3.
    return DrawUpTo(id - 1);
}

int ShopDataManager::On_Rand_You(int id) const {
    constexpr int quality_count = 7;
    // Draws first and caps afterwards, so with id 3 a draw of 6 becomes 3.
    return std::min(DrawUpTo(quality_count), id);
}

int ShopDataManager::Onrefuse(int num) const {
    return IsPatient() ? MiningArray[num].refuse1 : MiningArray[num].refuse;
}

bool ShopDataManager::IsPatient() {
    constexpr int grown_machine_level = 4;
    return MiningMachineDataManager::Instance().miningLv < grown_machine_level;
}

int ShopDataManager::DrawUpTo(int last) const {
    Weights odds;
    for (int id = 1; id <= last && MiningArray.contains(id); ++id) odds.add(id, MiningArray[id].first);
    return RandomHelper::GetRanId(odds);
}

}  // namespace game
