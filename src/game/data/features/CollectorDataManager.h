/// The pieces of the album, and those that the player owns.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

/// The saved record of one piece.
struct Collector {
    static constexpr int listed = 0, found = 1, seen = 2;

    std::string name;
    int id = 0;         ///< Its place.
    int 解锁 = listed;  ///< Its state.

    bool 是否已经获得奖励() const;  ///< Its reward has been claimed.
    void Set是否已经获得奖励(bool claimed) const;
};

struct CollectorData {
    int id = 0;
    std::string name;   ///< The piece's key in the save.
    int tabid = 0;      ///< Its page.
    std::string Their;  ///< Its category.
    int place = 0;      ///< From 1, within its page and its category.
    int probability = 0;
    std::string icon;
    std::string txt;  ///< Text key of its story.
    int gem = 0;      ///< Paid when it is found again.
    TABLE_COLUMNS(id, name, tabid, Their, place, probability, icon, txt, gem)

    int Key() const { return id; }
};

class CollectorDataManager : public TableManager<CollectorData, CollectorDataManager> {
public:
    static constexpr char table[] = "collector";
    using Places = RowIndex<int, CollectorData>;

    OrderedMap<std::string, Places> mLandIDGroups;  ///< By category.
    OrderedMap<int, Places> mTabId;                 ///< By page.
    OrderedMap<std::string, Collector> mCollector;  ///< The owned pieces, by name.

    CollectorDataManager();

    // These take a category and a place.
    int 返回获得的道具id(const std::string& name) const;           ///< Draws a place; 0 for an unknown category.
    bool 是否获得过此物体(const std::string& name, int id) const;  ///< Whether the piece has been found.
    int 砖石(const std::string& name, int id) const;               ///< The piece's gems.
    void 获得宝藏碎片(const std::string& name, int id);            ///< Adds the piece as newly found.

    // These take a piece's name.
    bool OnPetKey(const std::string& name) const { return mCollector.contains(name); }  ///< Whether it has a record.
    /// Its record, or null.
    const Collector* 单个数据(const std::string& name) const { return mCollector.find(name); }
    /// Adds a record or changes its state. A piece that has been seen stays seen.
    void OnAddCollector(const std::string& name, int _id, int 解锁1);
    void 保存是否获得奖励(const std::string& name);  ///< Marks its reward as claimed.

    bool 循环数据() const;  ///< Whether a found piece has yet to be seen.
    void 发送打点() const;  ///< Reports the collection's progress.
    void OnStorage() const;
};

}  // namespace game
