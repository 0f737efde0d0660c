/// The kinds of hired miner.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct MinerData {
    int id = 0;
    int model = 0;   ///< Row of "model".
    int weapon = 0;  ///< Row of "weapon".
    float speed = 0;
    float attackSpeed = 0;
    Amount bagCapacity;
    TABLE_COLUMNS(id, model, weapon, speed, attackSpeed, bagCapacity)

    int Key() const { return id; }
};

class MinerDataManager : public TableManager<MinerData, MinerDataManager> {
public:
    static constexpr char table[] = "miner";

    const RowIndex<int, MinerData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
