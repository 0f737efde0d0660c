/// The building sites of the current world and the chain in which they open.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/WorldListener.h"

namespace game {

struct BuildingsData {
    int id = 0;  ///< Runs from 1 in each world.
    int worldId = 0;
    std::string name;
    int priorityID = 0;  ///< Its place in the chain; 0 for none.
    int HomeLv = 0;      ///< The house level that it needs.
    int Rock = 0;        ///< Ore to build it.
    int Fight = 0;       ///< 1 if it waits for the first battle.
    TABLE_COLUMNS(id, worldId, name, priorityID, HomeLv, Rock, Fight)

    int Key() const { return id; }
    bool IsUnLock() const;  ///< It has been built.
    void SetIsUnLock(bool built) const;
};

class BuildingsDataManager : public TableManager<BuildingsData, BuildingsDataManager> {
public:
    static constexpr char table[] = "Buildings";

    RowIndex<std::string, BuildingsData> mMapGroups;  ///< By name.
    RowIndex<int, BuildingsData> mMapGroupss;         ///< By id.
    bool 镜头优先地块 = false;                        ///< A new road has the camera, so building sites leave it alone.

    /// Whether the site may be offered. False for a name that this world does not have; the other calls throw then.
    bool GetUnlock(const std::string& name) const;
    /// Marks the site as built and tells whether it was already. With `b`, the next sites are shown a second later.
    bool OnBool(const std::string& name, bool b);
    /// Whether the site is built.
    bool OnBools(const std::string& name) const { return mMapGroups[name].IsUnLock(); }
    /// The ore that it takes to build.
    int OnRock(const std::string& name) const { return mMapGroups[name].Rock; }
    /// Whether to show that the house is still too low for the site.
    bool 是否显示解锁(const std::string& name) const;
    /// The house level that the site needs.
    int 显示解锁等级(const std::string& name) const { return mMapGroups[name].HomeLv; }

    static int level();  ///< 1 once the player has boarded the boat to a battle.
    static void SetLevel(int value);
    static int island_in();  ///< 1 once the player has entered a lair's island.
    static void SetIsland_in(int value);

private:
    void RefreshData();

    WorldListener listener_{[this] { RefreshData(); }};
};

}  // namespace game
