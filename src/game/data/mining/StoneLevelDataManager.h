/// What the blocks of the drill's field are worth.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct StoneLevelData {
    int level = 0;
    float stoneValue = 0;
    TABLE_COLUMNS(level, stoneValue)

    int Key() const { return level; }
};

class StoneLevelDataManager : public TableManager<StoneLevelData, StoneLevelDataManager> {
public:
    static constexpr char table[] = "stone_level";
};

}  // namespace game
