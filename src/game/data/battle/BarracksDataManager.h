/// The levels of the barracks.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct BarracksData {
    int id = 0;         ///< The level.
    int lv = 0;         ///< Its soldiers' row of "dogface_level".
    int dogfaceid = 0;  ///< Its soldiers' row of "dogface".
    std::string gold;   ///< The upgrade price.
    std::string hp;
    float create = 0;  ///< Seconds between two soldiers.
    int capacity = 0;  ///< Soldiers at once.
    TABLE_COLUMNS(id, lv, dogfaceid, gold, hp, create, capacity)

    int Key() const { return id; }
    void Derive();

    Amount hplong, goldlong;
};

class BarracksDataManager : public TableManager<BarracksData, BarracksDataManager> {
public:
    static constexpr char table[] = "Barracks";

    const RowIndex<int, BarracksData> MiningArray = IndexByKey();  ///< By `id`.

    float OnCreate(int lv) const { return MiningArray[lv].create; }
    int OnCapacity(int lv) const { return MiningArray[lv].capacity; }
    Amount OnHp(int lv) const { return MiningArray[lv].hplong; }
};

}  // namespace game
