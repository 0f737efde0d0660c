/*
 * Parses each grade's extra drop while the table loads, indexes the rows by grade instead of id,
 * and rolls for the drop on request. Derive rejects incomplete drops, which lets the roll read the
 * percent without testing the list's size.
 */
#include "game/data/mining/MiningDataManager.h"

#include <algorithm>

#include "platform/random.h"

namespace game {

REGISTER_TABLE(MiningDataManager);

void MiningData::Derive() {
    AdditionalDropInt = TableUtil::Ints(AdditionalDrop);
    // A count of 0 means no drop, so "0" may stand alone, while "5" without a percent stops the
    // loading.
    if (AdditionalDropInt[0] != 0 && AdditionalDropInt.size() < 2) {
        throw TableError(fmt::format("the extra drop \"{}\" has no percent", AdditionalDrop));
    }
}

MiningDataManager::MiningDataManager() {
    for (const MiningData& row : mItemArray) MiningArray.add(row.lv, row);
}

int MiningDataManager::OnAdditionalDropInt(int lv) const {
    const std::vector<int>& drop = MiningArray[lv].AdditionalDropInt;
    return drop[0] != 0 && drop[1] >= platform::random::range(1, 100) ? drop[0] : 0;
}

int MiningDataManager::PlainGradeCount() const {
    return static_cast<int>(
        std::ranges::count_if(mItemArray, [](const MiningData& row) { return row.lv <= golden_offset; }));
}

}  // namespace game
