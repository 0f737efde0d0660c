/*
 * Stores the progress of each lair in the preference store and indexes the current world's lairs
 * by island. The rows themselves stay constant: their setters write to saved keys built from the
 * row id.
 */
#include "game/data/battle/MonsterLandDataManager.h"

#include "game/data/SavedLevel.h"

namespace game {

REGISTER_TABLE(MonsterLandDataManager);

namespace {

// Row 7 uses the key "7_IsCaveUnLock". Ids are unique over all worlds, so the key needs no world
// number.
SavedFlag Cleared(const MonsterLandData& row) {
    return SavedFlag(fmt::format("{}_IsCaveUnLock", row.id));
}

SavedFlag Converted(const MonsterLandData& row) {
    return SavedFlag(fmt::format("{}_IsCaveChangeUnLock", row.id));
}

SavedInt Miners(const MonsterLandData& row) {
    return SavedInt(fmt::format("{}_LandMinerCount", row.id));
}

}  // namespace

bool MonsterLandData::IsUnLock() const {
    return Cleared(*this).Get();
}

void MonsterLandData::SetIsUnLock(bool cleared) const {
    Cleared(*this).Set(cleared);
}

bool MonsterLandData::IsChange() const {
    return Converted(*this).Get();
}

void MonsterLandData::SetIsChange(bool changed) const {
    Converted(*this).Set(changed);
}

int MonsterLandData::MinerCount() const {
    // A negative count is reported and read as 0; there is no upper limit.
    return LevelWithin(Miners(*this), 0, std::numeric_limits<int>::max());
}

void MonsterLandData::SetMinerCount(int count) const {
    Miners(*this).Set(count);
}

void MonsterLandDataManager::RefreshData() {
    // Without the clear, lairs of the world just left would remain in the index.
    mMapGroups.clear();
    for (const MonsterLandData& row : mItemArray) {
        if (row.worldId == World::Index()) mMapGroups.add(row.landId, row);
    }
}

}  // namespace game
