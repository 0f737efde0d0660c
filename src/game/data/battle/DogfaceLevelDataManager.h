/// The strength of soldiers by level.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

// BarracksData::lv picks a row of this table by its id, not by the lv column.
struct DogfaceLevelData {
    int id = 0;
    int type = 0;
    int lv = 0;
    Amount att;
    Amount hp;
    float speed = 0;
    float attspeed = 0;
    int weapon = 0;
    int model = 0;
    TABLE_COLUMNS(id, type, lv, att, hp, speed, attspeed, weapon, model)

    int Key() const { return id; }
};

class DogfaceLevelDataManager : public TableManager<DogfaceLevelData, DogfaceLevelDataManager> {
public:
    static constexpr char table[] = "dogface_level";

    // Neither type nor lv takes part in the lookup, so a caller must already know the row's id.
    const RowIndex<int, DogfaceLevelData> mArray = IndexByKey();  ///< By `id`.
};

}  // namespace game
