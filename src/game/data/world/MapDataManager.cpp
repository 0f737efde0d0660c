/*
 * Groups the current world's tiles by stage and island, and keeps each tile's unlocking and road
 * payment in saved values. `RefreshData` rebuilds the groups when the world changes, while the
 * saved values are read afresh on each call, so a newly unlocked tile counts at once in
 * `GetUnlock`.
 */
#include "game/data/world/MapDataManager.h"

#include <algorithm>

#include "game/data/Saved.h"

namespace game {

REGISTER_TABLE(MapDataManager);

namespace {

SavedFlag Unlocked(const MapData& row) {
    // The id alone is enough for the key, since ids are unique over all worlds.
    return SavedFlag(fmt::format("{}_IsUnLock", row.id));
}

SavedAmount RemainingCost(const MapData& row) {
    return SavedAmount(fmt::format("{}_Cost", row.id));
}

}  // namespace

std::string MapData::TileName() const {
    return fmt::format("{}_{}", mapX, mapY);
}

bool MapData::IsUnLock() const {
    // A tile with `unlockLevel` 0 is open whatever is saved, so `SetIsUnLock(false)` cannot close
    // it.
    return unlockLevel == 0 || Unlocked(*this).Get();
}

void MapData::SetIsUnLock(bool unlocked) const {
    Unlocked(*this).Set(unlocked);
}

Amount MapData::CurrentCost() const {
    return RemainingCost(*this).Get();
}

void MapData::SetCurrentCost(Amount remaining) const {
    RemainingCost(*this).Set(remaining);
}

bool MapDataManager::GetUnlock(int lv) const {
    return lv == 0 ||
           std::ranges::all_of(mMapLVGroups.at(lv - 1), [](const auto& tile) { return tile.second->IsUnLock(); });
}

void MapDataManager::RefreshData() {
    mapDatas.clear();
    mMapLVGroups.clear();
    mLandIDGroups.clear();
    for (const MapData& row : mItemArray) {
        if (row.worldId != World::Index()) continue;
        mapDatas.push_back(&row);
        // The first tile of a stage creates that stage's index.
        mMapLVGroups[row.lv].add(row.TileName(), row);
        mLandIDGroups[row.island].add(row.TileName(), row);
    }
}

}  // namespace game
