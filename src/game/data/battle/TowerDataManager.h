/// The levels of the towers.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct TowerData {
    int id = 0;  ///< The level.
    int lv = 0;
    std::string Gold;  ///< The upgrade price.
    std::string hp;
    std::string att;
    TABLE_COLUMNS(id, lv, Gold, hp, att)

    int Key() const { return id; }
    void Derive();

    Amount Goldlong, hplong, attlong;
};

class TowerDataManager : public TableManager<TowerData, TowerDataManager> {
public:
    static constexpr char table[] = "Tower";

    const RowIndex<int, TowerData> MiningArray = IndexByKey();  ///< By `id`.

    Amount OnAtt(int lv) const { return MiningArray[lv].attlong; }
    Amount OnHp(int lv) const { return MiningArray[lv].hplong; }
};

}  // namespace game
