/// What the submarine can find, and the finds of the dive under way.
#pragma once

#include <array>

#include "game/data/table/TableManager.h"
#include "game/data/table/Weights.h"

namespace game {

/// A chance of an amount within a range.
struct SubmarineRoll {
    int percent = 0;
    float least = 0, most = 0;
};

struct SubmarineData {
    int id = 0;        ///< 1 is the common find; above 2 it is a piece for the album.
    std::string name;  ///< The album category.
    int probability = 0;
    std::string RockRate;  ///< A roll: "chance;least,most", or empty.
    std::string Gold;
    std::string gem;
    int award = 0;    ///< The reward of the category's album page.
    std::string lem;  ///< Text key of its title.
    TABLE_COLUMNS(id, name, probability, RockRate, Gold, gem, award, lem)

    int Key() const { return id; }
    void Derive();

    std::optional<SubmarineRoll> RockRateDict, GoldDict, GemDict;
};

class SubmarineDataManager : public TableManager<SubmarineData, SubmarineDataManager> {
public:
    static constexpr char table[] = "submarine";

    const RowIndex<int, SubmarineData> mGroups = IndexByKey();  ///< By `id`.
    std::vector<int> mCollector;                                ///< The finds that were saved when the app started.
    std::array<int, 3> 探索目标数量{};                          ///< How many finds each sweep of the radar shows.
    bool 补充能源完成 = false;                                  ///< The energy has been refilled.

    SubmarineDataManager();

    int 随机出现探索点();               ///< Draws the three sweeps and gives their sum.
    std::vector<int> 探索点出来数量();  ///< Draws the sweeps and the finds of a dive.
    int Num_Rand() const;               ///< Draws any find.
    int 必出稀有() const;               ///< Draws a rare find.
    /// Draws from 0 to `count` - 1, avoiding `临时参数` unless nothing else is left.
    static int xunhuan(int count, int 临时参数);

    int 收藏家(const std::string& name) const;            ///< The award of a category; 0 for an unknown one.
    std::string 当前标题(const std::string& name) const;  ///< Its translated title; empty for an unknown one.
    const SubmarineData& 当前物体数据(int id) const { return mGroups[id]; }  ///< The row of a find.
    float 金币随机值(int id) const;                                          ///< Rolls a find's gold.
    float 矿石随机值(int id) const;                                          ///< Rolls its ore.
    float 宝石随机值(int id) const;                                          ///< Rolls its gems.

    /// Saves the finds of a dive.
    static void OnStorage(const std::vector<int>& mCollectors);
    /// The finds that are saved now.
    std::vector<int> StoredFinds() const;
    static bool 是否已使用();  ///< A dive's finds are waiting in this world.
    static void Set是否已使用(bool waiting);

private:
    const SubmarineData* FindByName(const std::string& name) const;

    Weights weightDict, weightDict1;  ///< All finds, and the rare ones.
};

}  // namespace game
