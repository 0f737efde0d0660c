/// The tiles of the current world: their order, road prices and rocks.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/WorldListener.h"

namespace game {

struct MapData {
    int id = 0;  ///< Unique over all worlds.
    int worldId = 0;
    int mapX = 0;
    int mapY = 0;
    int unlockLevel = 0;  ///< The house level at which a free tile opens; 0 for one that is always open.
    int cost = 0;         ///< Gold for its road; 0 for a free tile.
    int lv = 0;           ///< Its stage, which opens when the stage before it is complete.
    int rock_lv = 0;
    int island = 0;
    int rock_type = 0;
    TABLE_COLUMNS(id, worldId, mapX, mapY, unlockLevel, cost, lv, rock_lv, island, rock_type)

    int Key() const { return id; }
    std::string TileName() const;  ///< "x_y".

    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked) const;
    Amount CurrentCost() const;  ///< What is left of a road that is partly paid; 0 when `cost` applies.
    void SetCurrentCost(Amount remaining) const;
};

class MapDataManager : public TableManager<MapData, MapDataManager> {
public:
    static constexpr char table[] = "map";
    using Tiles = RowIndex<std::string, MapData>;  ///< By tile name.

    std::vector<const MapData*> mapDatas;
    OrderedMap<int, Tiles> mMapLVGroups;   ///< By stage.
    OrderedMap<int, Tiles> mLandIDGroups;  ///< By island.

    /// Whether a stage is open: stage 0 is, and any other once every tile of the stage before it is unlocked.
    bool GetUnlock(int lv) const;

private:
    void RefreshData();

    WorldListener listener_{[this] { RefreshData(); }};
};

}  // namespace game
