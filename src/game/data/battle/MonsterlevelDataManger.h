/// The strength of each kind of monster by level.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct MonsterlevelData {
    int id = 0;
    int mid = 0;  ///< The kind.
    int level = 0;
    float hp = 0;
    float attack = 0;
    int mat = 0;  ///< The colour variant of its model.
    TABLE_COLUMNS(id, mid, level, hp, attack, mat)

    int Key() const { return id; }
};

class MonsterlevelDataManger : public TableManager<MonsterlevelData, MonsterlevelDataManger> {
public:
    static constexpr char table[] = "monster_level";

    RowIndex<std::string, MonsterlevelData> mGroups;  ///< By "kind_level".

    MonsterlevelDataManger();

    /// A missing row is logged and gives null.
    const MonsterlevelData* GetMonsterlevelData(int id, int level) const;
};

}  // namespace game
