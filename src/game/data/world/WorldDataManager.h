/// The worlds, and by how much each multiplies what is earned in it.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct WorldData {
    int id = 0;          ///< The world index.
    int houseLevel = 0;  ///< The house level that the world chooser asks for.
    int baseRevenueRate = 0;
    std::string name;  ///< Text key.
    TABLE_COLUMNS(id, houseLevel, baseRevenueRate, name)

    int Key() const { return id; }
    int revenueRate = 0;  ///< The product of `baseRevenueRate` over this row and those before it.
};

class WorldDataManager : public TableManager<WorldData, WorldDataManager> {
public:
    static constexpr char table[] = "world";

    const RowIndex<int, WorldData> mGroups = IndexByKey();  ///< By `id`.

    WorldDataManager();

    const WorldData& GetCurrentWorldData() const;
    /// An amount times the current world's `revenueRate`.
    static Amount Revenue(Amount base);
};

}  // namespace game
