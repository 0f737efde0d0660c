/*
 * Indexes armour levels by level and kind together, and prices the player's next level.
 */
#include "game/data/equipment/ArmorLeveDataManger.h"

#include "game/data/DataManager.h"
#include "game/data/equipment/ActorDataManager.h"

namespace game {

REGISTER_TABLE(ArmorLeveDataManger);

ArmorLeveDataManger::ArmorLeveDataManger() {
    for (const ArmorLevelData& row : mItemArray) mGroups.add(PairKey(row.level, row.id), row);
}

const ArmorLevelData* ArmorLeveDataManger::GetArmorLevelData(int level, int id) const {
    return mGroups.find(PairKey(level, id));
}

// A row's coin buys the level after it, so the current level is looked up, not the next.
Amount ArmorLeveDataManger::UpgradePrice() const {
    return mGroups[PairKey(DataManager::mAccount->CorseletData_LV(), ActorDataManager::Instance().PlayerRow().armor)]
        .coin;
}

}  // namespace game
