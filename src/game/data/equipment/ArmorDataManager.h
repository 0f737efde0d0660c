/// The kinds of body armour.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ArmorData {
    int id = 0;
    int model = 0;
    TABLE_COLUMNS(id, model)

    int Key() const { return id; }
};

class ArmorDataManager : public TableManager<ArmorData, ArmorDataManager> {
public:
    static constexpr char table[] = "armor";

    const RowIndex<int, ArmorData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
