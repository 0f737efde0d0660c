/// The kinds of weapon.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct WeaponData {
    int id = 0;
    int model = 0;  ///< Row of "model".
    float range = 0;
    float interval = 0;
    TABLE_COLUMNS(id, model, range, interval)

    int Key() const { return id; }
};

class WeaponDataManager : public TableManager<WeaponData, WeaponDataManager> {
public:
    static constexpr char table[] = "weapon";

    const RowIndex<int, WeaponData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
