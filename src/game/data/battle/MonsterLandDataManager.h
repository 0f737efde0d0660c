/// The lairs of the current world.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/WorldListener.h"

namespace game {

struct MonsterLandData {
    int id = 0;  ///< Unique over all worlds.
    int worldId = 0;
    int landId = 0;       ///< Its island.
    std::string monster;  ///< Its monsters: "kind;level,kind;level".
    int stopTime = 0;     ///< Seconds that they rest at each patrol point.
    std::string cost;     ///< The price of turning it into a mine.
    int wbid = 0;         ///< Its merchant's row of "weapon_businessman".
    TABLE_COLUMNS(id, worldId, landId, monster, stopTime, cost, wbid)

    int Key() const { return id; }
    bool IsUnLock() const;  ///< It has been cleared.
    void SetIsUnLock(bool cleared) const;
    bool IsChange() const;  ///< It has been turned into a mine.
    void SetIsChange(bool changed) const;
    int MinerCount() const;
    void SetMinerCount(int count) const;
};

class MonsterLandDataManager : public TableManager<MonsterLandData, MonsterLandDataManager> {
public:
    static constexpr char table[] = "monster_land";

    RowIndex<int, MonsterLandData> mMapGroups;  ///< By island.

private:
    void RefreshData();

    WorldListener listener_{[this] { RefreshData(); }};
};

}  // namespace game
