/*
 * Runs the tasks of the current world. RefreshData gathers that world's rows and their weights,
 * DrawTasks picks from them, progress then builds up to each target, and only a finished task can
 * be marked as claimed.
 */
#include "game/data/features/MysteriousDataManager.h"

#include <algorithm>

#include "game/core/util/RandomHelper.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/panels/traders/UINewMysterious.h"

namespace game {

REGISTER_TABLE(MysteriousDataManager);

void MysteriousDataManager::初始化任务() {
    DrawTasks();
    if (TimeManagement::Instance) TimeManagement::Instance->任务倒计时();
    UINewMysterious::I().任务初始化();
}

void MysteriousDataManager::DrawTasks() {
    constexpr size_t task_count = 4;
    // Draws from a copy, because each drawn kind is erased to keep the tasks different, while
    // weightDict must stay whole for the next draw. With three kinds in the world, the loop ends
    // at three tasks.
    Weights remaining = weightDict;
    taskDic.clear();
    while (taskDic.size() < task_count && !remaining.empty()) {
        const MysteriousData& row = MapArray[RandomHelper::GetRanId(remaining)];
        remaining.erase(row.id);
        taskDic.add(static_cast<任务类型>(row.id), {.gem = row.gem, .txt = row.txt, .最大所完成数量 = row.tabNum});
    }
}

void MysteriousDataManager::任务当前需求(任务类型 ren, int num) {
    task* open = taskDic.find(ren);
    if (!open || open->是否完成任务 || open->是否已经领取奖励) return;
    // The cap holds progress at the target: at 8 of 10, adding 5 gives 10, which also finishes and
    // highlights the task.
    open->当前已采集 = std::min((Amount(open->当前已采集) + num).to_int(), open->最大所完成数量);
    if (open->当前已采集 == open->最大所完成数量) open->是否完成任务 = open->是否改变背景色 = true;
}

void MysteriousDataManager::领取奖励(任务类型 ren) {
    if (task* finished = taskDic.find(ren); finished && finished->是否完成任务) finished->是否已经领取奖励 = true;
}

void MysteriousDataManager::测试方法(int num) {
    for (const 任务类型 kind : taskDic.keys()) 任务当前需求(kind, num);
}

// Both maps are rebuilt together, so that each kind that can be drawn has its row in MapArray.
void MysteriousDataManager::RefreshData() {
    MapArray.clear();
    weightDict.clear();
    for (const MysteriousData& row : mItemArray) {
        if (row.worldId != World::Index()) continue;
        MapArray.add(row.id, row);
        weightDict.add(row.id, row.probability);
    }
}

}  // namespace game
