/*
 * Indexes monster strengths by kind and level joined into one key.
 */
#include "game/data/battle/MonsterlevelDataManger.h"

namespace game {

REGISTER_TABLE(MonsterlevelDataManger);

MonsterlevelDataManger::MonsterlevelDataManger() {
    for (const MonsterlevelData& row : mItemArray) mGroups.add(PairKey(row.mid, row.level), row);
}

const MonsterlevelData* MonsterlevelDataManger::GetMonsterlevelData(int id, int level) const {
    // The id argument is matched against the mid column, not the row's own id.
    const MonsterlevelData* row = mGroups.find(PairKey(id, level));
    if (!row) log::info("GetMonsterlevelData error");
    return row;
}

}  // namespace game
