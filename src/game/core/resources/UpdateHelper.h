/// Drives the resource update: runs the check, downloads what it marks, and pumps the request queue every frame.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class UpdateHelper : public MonoSingleton<UpdateHelper> {
public:
    /// Returns at once. Every group is checked, but only the game's own is downloaded.
    void BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount, bool checkUpdate);
    void DownLoadFinish();

    /// Called when the downloads are over, or after five seconds without that.
    std::function<void()> OnDownLoadFinish;

private:
    void update() override;
    void DownloadMarkedFiles();
    Routine WaitForDownloads();

    bool wait = false;  ///< The check or its downloads are under way.
};

}  // namespace game
