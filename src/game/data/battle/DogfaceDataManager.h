/// The kinds of soldier that barracks send out.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct DogfaceData {
    int id = 0;
    int model = 0;  ///< Row of "model".
    int mid = 0;
    float range = 0;  ///< How far it sees.
    float attackRange = 0;
    float arriveRange = 0;
    float attackSpeed = 0;  ///< Speed of its attack animation.
    float speed = 0;
    int weapon = 0;  ///< The kind of weapon.
    TABLE_COLUMNS(id, model, mid, range, attackRange, arriveRange, attackSpeed, speed, weapon)

    int Key() const { return id; }
};

class DogfaceDataManager : public TableManager<DogfaceData, DogfaceDataManager> {
public:
    static constexpr char table[] = "dogface";

    const RowIndex<int, DogfaceData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
