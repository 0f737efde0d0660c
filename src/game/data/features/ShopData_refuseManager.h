/// How much likelier the shop is to refuse with each further haggle.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ShopData_refuse {
    int id = 0;         ///< The attempt.
    float refuse = 0;   ///< Added percent.
    float refuse1 = 0;  ///< The same while the mining machine is young.
    TABLE_COLUMNS(id, refuse, refuse1)

    int Key() const { return id; }
};

class ShopData_refuseManager : public TableManager<ShopData_refuse, ShopData_refuseManager> {
public:
    static constexpr char table[] = "shoprefuse";

    const RowIndex<int, ShopData_refuse> MiningArray = IndexByKey();  ///< By `id`.

    /// Attempts beyond the table use its last row.
    int Onrefuse(int num) const;
};

}  // namespace game
