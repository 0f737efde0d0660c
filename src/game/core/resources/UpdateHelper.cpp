/*
 * Runs the update at startup: check the lists, download the marked files, then report through
 * OnDownLoadFinish. The callbacks and the waiting routine meet in `wait`.
 */
#include "game/core/resources/UpdateHelper.h"

#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"

namespace game {
namespace {

constexpr float longest_wait_seconds = 5;

}  // namespace

REGISTER_COMPONENT(UpdateHelper);

void UpdateHelper::BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                               bool checkUpdate) {
    // Set before BeginInit, so that a callback that clears it early is not overwritten.
    wait = true;
    // Also after a failed check: files may still be marked from an earlier run.
    auto on_checked = [self = Ref<UpdateHelper>(this)](const ResError&) {
        if (self) self->DownloadMarkedFiles();
    };
    ResmgrNative::Instance().BeginInit(std::move(remoteUrl), on_checked, std::move(resGroup), maxTaskCount,
                                       checkUpdate);
    start_routine(WaitForDownloads());
}

// Runs once per onInit, so a late server answer brings a second pass over the newly merged marks.
// Only the game's own group is fetched here, and a failed file is logged without stopping the
// others.
void UpdateHelper::DownloadMarkedFiles() {
    auto on_down = [](ResInfo&, const ResError& error) {
        if (error) GameLog::Info(*error);
    };
    ResmgrNative& manager = ResmgrNative::Instance();
    for (const auto& entry : manager.GetNeedDownloadRes({Const::RES_GROUP()})) entry->Download(on_down, {}, true);
    manager.WaitForTaskFinish([self = Ref<UpdateHelper>(this)] {
        if (self) self->wait = false;
        GameLog::Debug("(ResmgrNative)Finish Update ");
    });
}

// Running out of time does not cancel the downloads; they go on after DownLoadFinish.
Routine UpdateHelper::WaitForDownloads() {
    for (float left = longest_wait_seconds; wait && left > 0; left -= delta_time()) co_await next_frame();
    DownLoadFinish();
}

void UpdateHelper::DownLoadFinish() {
    if (OnDownLoadFinish) OnDownLoadFinish();
}

void UpdateHelper::update() {
    ResmgrNative::Instance().Update();
}

}  // namespace game
