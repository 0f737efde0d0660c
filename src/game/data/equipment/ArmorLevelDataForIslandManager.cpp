/*
 * Indexes the island armour rows by level and kind together; a pair without a row gives null,
 * which callers must check for.
 */
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"

namespace game {

REGISTER_TABLE(ArmorLevelDataForIslandManager);

ArmorLevelDataForIslandManager::ArmorLevelDataForIslandManager() {
    for (const ArmorLevelDataForIsland& row : mItemArray) mGroups.add(PairKey(row.level, row.id), row);
}

const ArmorLevelDataForIsland* ArmorLevelDataForIslandManager::GetArmorLevelData(int level, int id) const {
    return mGroups.find(PairKey(level, id));
}

}  // namespace game
