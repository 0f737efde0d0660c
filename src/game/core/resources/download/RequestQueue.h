/// The one queue through which shipped, cached and remote files are read: a few requests at a time, and at most one
/// answer a frame.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "game/core/resources/download/DownTask.h"

namespace game {

class DownTaskRunner;

/// Counts requests and frame tasks.
struct TaskState {
    int taskcount = 0;      ///< Added.
    int downloadcount = 0;  ///< Finished.

    float per() const { return taskcount == 0 ? 0 : static_cast<float>(downloadcount) / static_cast<float>(taskcount); }
    std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }
};

enum class FrameState {
    Nothing,  ///< Not finished; the next task may run.
    Slow,     ///< Not finished, and that was enough work for this frame.
    Finish,
};

/// Work that is spread over frames: called once a frame until it finishes.
using FrameTask = std::function<FrameState()>;

class RequestQueue {
public:
    RequestQueue();
    ~RequestQueue();

    /// Queues a request. One to a URL that is already under way takes over its callbacks instead.
    /// Throws when a download's path would leave the cache folder.
    void Load(DownTask request);
    void AddFrameTask(FrameTask work);
    /// Calls `finish` once, at the end of the first step that leaves nothing waiting or running.
    void WaitForTaskFinish(std::function<void()> finish);

    /// One step; called once a frame.
    void Update();

    /// Drops the waiting requests and the running downloads without calling them back.
    void ClearTask();
    /// Counts afresh from what is waiting and running now.
    void ClearTaskState() { taskState = {taskCount() + runnerCount(), runnerCount()}; }

    /// The partial files that the running downloads are writing.
    std::vector<std::filesystem::path> FilesUnderWay() const;

    int taskCount() const { return static_cast<int>(task.size()); }
    int runnerCount() const { return static_cast<int>(runners.size()); }
    std::string ToString() const;

    std::filesystem::path cacheurl;  ///< The folder that downloads go to.
    int taskMaxCount = 1;            ///< The most requests that run at once.
    TaskState taskState;

private:
    void StartWaiting();
    void PollRunners();
    void Deliver(std::size_t index, bool given_up);
    void RunFrameTasks();

    std::deque<std::shared_ptr<DownTask>> task;                 ///< Waiting.
    std::vector<std::unique_ptr<DownTaskRunner>> runners;       ///< Running, oldest first.
    std::map<std::string, std::shared_ptr<DownTask>> taskList;  ///< Both, by URL.
    std::vector<std::shared_ptr<FrameTask>> frametask;
    std::vector<std::function<void()>> TaskFinish;
};

}  // namespace game
