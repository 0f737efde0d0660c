/// The task list of the current world.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/Weights.h"
#include "game/data/table/WorldListener.h"

namespace game {

/// The kinds of task.
enum class 任务类型 {
    清理矿堆 = 1,  ///< Clear rocks.
    开车挖矿,      ///< Mine with the drill.
    升级武器,      ///< Upgrade the weapon.
    升级矿场,      ///< Upgrade a mine.
    进入副本战斗,  ///< Enter a battle.
    击杀敌人,      ///< Defeat monsters.
    潜艇探索,      ///< Dive with the submarine.
    观看激励视频,  ///< Watch a rewarded ad.
    花费砖石,      ///< Spend gems.
};

struct MysteriousData {
    int id = 0;  ///< A `任务类型`.
    int worldId = 0;
    int tabNum = 0;  ///< The amount to reach.
    int probability = 0;
    std::string txt;  ///< Text key.
    int gem = 0;
    TABLE_COLUMNS(id, worldId, tabNum, probability, txt, gem)

    int Key() const { return id; }
};

class MysteriousDataManager : public TableManager<MysteriousData, MysteriousDataManager> {
public:
    static constexpr char table[] = "mysterious";

    struct task {
        int gem = 0;
        std::string txt;
        int 当前已采集 = 0;             ///< Progress.
        int 最大所完成数量 = 0;         ///< Target.
        bool 是否完成任务 = false;      ///< Done.
        bool 是否已经领取奖励 = false;  ///< Claimed.
        bool 是否改变背景色 = false;    ///< Highlighted.
    };

    RowIndex<int, MysteriousData> MapArray;  ///< By kind.
    OrderedMap<任务类型, task> taskDic;      ///< The drawn tasks. Not saved.
    bool 界面的开关 = false;                 ///< The task panel is shown.

    void 初始化任务();  ///< Draws new tasks, starts their countdown and refreshes the panel.
    /// Replaces the tasks by up to four different ones.
    void DrawTasks();
    OrderedMap<任务类型, task>& 返回数据() { return taskDic; }  ///< The drawn tasks.
    void 任务当前需求(任务类型 ren, int num);                   ///< Adds progress to a task, if it is open.
    void 领取奖励(任务类型 ren);                                ///< Marks a finished task as claimed.
    void 测试方法(int num);                                     ///< Adds progress to every task.

private:
    void RefreshData();

    Weights weightDict;
    WorldListener listener_{[this] { RefreshData(); }};
};

}  // namespace game
