/// The levels of body armour, which give the player's hit points.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ArmorLevelData {
    int level = 0;
    int id = 0;   ///< The kind of armour.
    Amount coin;  ///< Gold for the next level.
    Amount hp;
    int model = 0;
    TABLE_COLUMNS(level, id, coin, hp, model)

    int Key() const { return level; }
};

class ArmorLeveDataManger : public TableManager<ArmorLevelData, ArmorLeveDataManger> {
public:
    static constexpr char table[] = "armor_level";

    RowIndex<std::string, ArmorLevelData> mGroups;  ///< By "level_kind".
    const ArmorLevelData* const MaxData = &mItemArray.back();

    ArmorLeveDataManger();

    /// Null beyond the last level.
    const ArmorLevelData* GetArmorLevelData(int level, int id) const;
    /// The price of the player's next level.
    Amount UpgradePrice() const;
};

}  // namespace game
