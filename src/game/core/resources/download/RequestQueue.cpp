#include "game/core/resources/download/RequestQueue.h"

#include "engine/scene/frame.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/download/DownTaskRunner.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {

RequestQueue::RequestQueue() = default;
RequestQueue::~RequestQueue() = default;

void RequestQueue::Load(DownTask request) {
    if (request.download && !platform::files::is_safe_name(request.path)) {
        throw std::invalid_argument("unsafe download path " + request.path);
    }
    if (auto known = taskList.find(request.url); known != taskList.end()) {
        known->second->onload = std::move(request.onload);
        known->second->onProgress = std::move(request.onProgress);
        if (request.verify) known->second->verify = std::move(request.verify);
        GameLog::Debug("(ResmgrNative) 已经在下载队列{}", request.url);
        return;
    }
    auto added = std::make_shared<DownTask>(std::move(request));
    GameLog::Debug("task {} path {} tag {}", added->url, added->path, added->tag);
    taskList[added->url] = added;
    task.push_back(added);
    ++taskState.taskcount;
    GameLog::Debug("(ResmgrNative) 加入到下载队列{}", added->url);
}

void RequestQueue::AddFrameTask(FrameTask work) {
    frametask.push_back(std::make_shared<FrameTask>(std::move(work)));
    ++taskState.taskcount;
}

void RequestQueue::WaitForTaskFinish(std::function<void()> finish) {
    TaskFinish.push_back(std::move(finish));
}

void RequestQueue::Update() {
    StartWaiting();
    PollRunners();
    RunFrameTasks();
    if (task.empty() && runners.empty()) {
        for (const auto& finish : std::exchange(TaskFinish, {})) finish();
    }
}

void RequestQueue::StartWaiting() {
    while (!task.empty() && runnerCount() < taskMaxCount) {
        auto next = std::move(task.front());
        task.pop_front();
        runners.push_back(std::make_unique<DownTaskRunner>(std::move(next), cacheurl));
    }
}

void RequestQueue::PollRunners() {
    for (std::size_t index = 0; index < runners.size();) {
        DownTaskRunner& runner = *runners[index];
        if (runner.IsDone()) {
            Deliver(index, false);
            return;
        }
        if (runner.Update(delta_time())) {
            Deliver(index, true);
            continue;
        }
        ++index;
        // Last, and through a copy: the callback may clear the queue.
        if (auto report = runner.task->onProgress) {
            GameLog::Debug("(GameLog)=> 下载链接进度 {} : {}", runner.task->path, runner.Progress());
            report(runner.Progress());
        }
    }
}

void RequestQueue::Deliver(std::size_t index, bool given_up) {
    // The request leaves the queue first, so that its callback may fail or ask for the same URL again.
    const auto runner = std::move(runners[index]);
    runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(index));
    const DownTask& request = *runner->task;
    taskList.erase(request.url);
    ++taskState.downloadcount;

    const float progress = runner->Progress();
    Response response = runner->Finish();
    if (given_up) {
        GameLog::Warn("The download of {} from {} stalled {} times and is given up", request.path,
                      platform::http::shown_url(request.url), DownTaskRunner::mCounterNum);
        response.warned = true;
    } else if (response.error && !response.warned) {
        GameLog::Error("The download of {} from {} failed: {}", request.path, platform::http::shown_url(request.url),
                       *response.error);
    }
    if (request.onProgress) request.onProgress(progress);
    if (request.onload) request.onload(response, request.tag);
    GameLog::Debug("(GameLog)=> {} {} : {}", given_up ? "下载超过三次结束" : "下载完成", request.path, progress);
}

void RequestQueue::RunFrameTasks() {
    for (const auto& work : std::vector(frametask)) {
        FrameState state = FrameState::Finish;
        try {
            state = (*work)();
        } catch (const std::exception& error) {
            GameLog::Error("(ResmgrNative) Frame task failed: {}", error.what());
        }
        if (state == FrameState::Finish) {
            std::erase(frametask, work);
            ++taskState.downloadcount;
        }
        if (state != FrameState::Nothing) return;
    }
}

void RequestQueue::ClearTask() {
    for (const auto& waiting : std::exchange(task, {})) taskList.erase(waiting->url);
    std::erase_if(runners, [this](const auto& runner) {
        if (runner->task->download) taskList.erase(runner->task->url);
        return runner->task->download;
    });
}

std::vector<std::filesystem::path> RequestQueue::FilesUnderWay() const {
    std::vector<std::filesystem::path> files;
    for (const auto& runner : runners) {
        if (const auto* file = runner->FileUnderWay()) files.push_back(*file);
    }
    return files;
}

std::string RequestQueue::ToString() const {
    return fmt::format("[ResmgrNative loading status] running:{} - task:{} - frametask:{}", runnerCount(),
                       taskCount() + runnerCount(), frametask.size());
}

}  // namespace game
