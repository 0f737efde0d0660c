/// The kinds of monster.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct MonsterData {
    int id = 0;
    int model = 0;  ///< Row of "model".
    int mid = 0;
    float range = 0;  ///< How far it sees.
    float attackRange = 0;
    float arriveRange = 0;
    float attackSpeed = 0;  ///< Speed of its attack animation.
    float speed = 0;
    int weapon = 0;         ///< The kind of weapon.
    std::string selfparam;  ///< For the kind that splits: into how many.
    TABLE_COLUMNS(id, model, mid, range, attackRange, arriveRange, attackSpeed, speed, weapon, selfparam)

    int Key() const { return id; }
};

class MonsterDataManager : public TableManager<MonsterData, MonsterDataManager> {
public:
    static constexpr char table[] = "monster";

    const RowIndex<int, MonsterData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
