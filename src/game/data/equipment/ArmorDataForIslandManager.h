/// The kinds of island armour.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ArmorDataForIsland {
    int id = 0;
    int model = 0;
    TABLE_COLUMNS(id, model)

    int Key() const { return id; }
};

class ArmorDataForIslandManager : public TableManager<ArmorDataForIsland, ArmorDataForIslandManager> {
public:
    static constexpr char table[] = "armor_island";

    const RowIndex<int, ArmorDataForIsland> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
