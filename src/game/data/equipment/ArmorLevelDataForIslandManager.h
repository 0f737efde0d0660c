/// The levels of island armour, which multiply the player's hit points.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ArmorLevelDataForIsland {
    int level = 0;
    int id = 0;          ///< The kind of armour.
    std::string name;    ///< Text key.
    int coin = 0;        ///< Its price in gems.
    float showRate = 0;  ///< The gain that the panel shows, as a fraction.
    float hpRate = 0;
    int model = 0;  ///< The piece worn, from 1; 0 for none.
    int icon = 0;   ///< The panel's icon, from 1.
    TABLE_COLUMNS(level, id, name, coin, showRate, hpRate, model, icon)

    int Key() const { return level; }
};

class ArmorLevelDataForIslandManager : public TableManager<ArmorLevelDataForIsland, ArmorLevelDataForIslandManager> {
public:
    static constexpr char table[] = "armor_level_island";

    RowIndex<std::string, ArmorLevelDataForIsland> mGroups;  ///< By "level_kind".
    const ArmorLevelDataForIsland* const MaxData = &mItemArray.back();

    ArmorLevelDataForIslandManager();

    /// Null beyond the last level.
    const ArmorLevelDataForIsland* GetArmorLevelData(int level, int id) const;
};

}  // namespace game
