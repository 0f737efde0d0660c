/// The levels of the mines that hired miners work, and the upgrade marks of those that stand.
#pragma once

#include "engine/scene/ref.h"
#include "game/data/table/TableManager.h"

namespace game {

class BuildingNewines;

struct NewinesData {
    int id = 0;
    int landid = 0;  ///< The mine's island.
    int lv = 0;
    std::string upgradeCostGold;  ///< Gold for the next level.
    std::string capacity;
    Amount stoneValue;       ///< Multiplies what its miners dig; 0 counts as 1.
    std::string minerInfo;   ///< Rows of "miner" in hiring order, joined by commas.
    std::string minerValue;  ///< Their prices in gems, joined by commas.
    Amount newminesRock;     ///< Ore a minute.
    TABLE_COLUMNS(id, landid, lv, upgradeCostGold, capacity, stoneValue, minerInfo, minerValue, newminesRock)

    int Key() const { return id; }
    void Derive();

    int MinerSlots() const;
    /// The gems for the next miner when `hired` are there already.
    Amount MinerPrice(int hired) const;

    Amount capacitylong, upgradeCostGoldlong;
};

class NewinesDataManager : public TableManager<NewinesData, NewinesDataManager> {
public:
    static constexpr char table[] = "newmines";

    RowIndex<std::string, NewinesData> MiningArray;  ///< By "level_island".

    NewinesDataManager();

    /// The row of a level on an island. A missing row is logged and gives null.
    const NewinesData* GetData(int id, int landid) const;
    bool HasLevel(int level, int landid) const;
    /// The saved level of an island's mine, which its lair shares.
    int SavedLevel(int landid) const;
    static void SaveLevel(int landid, int level);

    void 矿场(Ref<BuildingNewines> building);      ///< Registers a mine.
    void 矿场数量();                               ///< Refreshes the mines' upgrade marks and the lowest upgrade cost.
    Amount 矿场最低升级消耗();                     ///< The cheapest upgrade among the mines and the weapon.
    bool 砖石(Ref<BuildingNewines> newine) const;  ///< Whether the mine's next miner can be hired.

private:
    const NewinesData& RowOf(const BuildingNewines& mine) const;

    std::vector<Ref<BuildingNewines>> mNewines;
    Amount 最低升级消耗;  ///< The lowest upgrade cost as last worked out.
};

}  // namespace game
