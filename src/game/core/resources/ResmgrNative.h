/// The manager of the downloadable resource groups: checks for updates, downloads files, and reads each file from
/// wherever its current copy lives.
#pragma once

#include "game/core/Singleton.h"
#include "game/core/resources/download/RequestQueue.h"
#include "game/core/resources/versions/LocalVersion.h"

namespace game {

/// Everything in the download cache can be fetched again, so it gives way when the saved game, or another file of the
/// game's own, needs the room: the room maker of `platform::disk`. Returns the bytes that it freed.
std::uint64_t EmptyCache();

/// Callbacks arrive while `UpdateHelper` pumps the queue. They have no owner, so they must test their own handles.
class ResmgrNative : public Singleton<ResmgrNative>, public RequestQueue {
public:
    using Groups = LocalVersion::Groups;
    using OnInit = std::function<void(const ResError& error)>;
    using OnBundle = ResInfo::OnBundle;
    using OnBytes = ResInfo::OnBytes;
    using OnText = ResInfo::OnText;

    ResmgrNative();

    /// Builds the local state and, with `checkRemote`, merges the server's lists into it. A server that takes longer
    /// than three seconds makes `onInit` come twice: without it, and again when it has answered.
    void BeginInit(std::string remoteURL, OnInit onInit, Groups groups, int taskMaxCount, bool checkRemote);
    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(const Groups& groups) const;
    /// Downloads one file, listed or not. Throws when the group is unknown or the path would leave it.
    void Download(const std::string& group, const std::string& path, ResInfo::OnDown onDown,
                  ProgressCallback onProgress = {});

    bool CheckGroupExist(const std::string& group) const { return verLocal->groups.contains(group); }
    bool CheckResInfoExist(const std::string& group, const std::string& path) const {
        return !!GetResInfo(group, path);
    }
    /// Listed, and on this device.
    bool CheckFileExist(const std::string& group, const std::string& path) const { return !!OnDevice(group, path); }
    bool CheckFileExistCache(const std::string& group, const std::string& path) const;
    std::shared_ptr<ResInfo> GetResInfo(const std::string& group, const std::string& path) const;

    // These read a file that is on this device, and call back at once with nothing when it is not.
    void LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag, OnText onLoad);
    void LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag, OnBundle onLoad);
    void LoadAssetData(const std::string& group, const std::string& path, const std::string& tag, OnBytes onLoad);

    // These download a missing file first. A bundle is also looked for in the game's own group.
    void LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag, OnText onLoad,
                            ProgressCallback onProgress = {});
    void LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                              OnBundle onLoad, ProgressCallback onProgress = {});
    void LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag, OnBytes onLoad,
                            ProgressCallback onProgress = {});

    // Files of the cache folder, whatever the lists say. The first two throw on a failure or a path that leaves it.
    std::string LoadFromCacheDirect(const std::string& path) const;
    void SaveToCache(const std::string& path, std::string_view data) const;
    void LoadAssetBundleFromCache(const std::string& path, const std::string& tag, OnBundle onLoad);
    void LoadBytesFromCache(const std::string& path, const std::string& tag, OnBytes onLoad);
    void SetCacheUrl(std::filesystem::path url) { cacheurl = std::move(url); }

    // The three places where a list or a file can live. What is read into memory is bounded by `most_bytes`.
    void LoadFromStreamingAssets(const std::string& path, const std::string& tag, DownTask::OnLoad onLoad,
                                 std::uint64_t most_bytes = most_list_bytes);
    void LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag, DownTask::OnLoad onLoad,
                                      std::uint64_t most_bytes = most_list_bytes);
    /// Fails at once, without a request, while no remote URL is set. A download stops when it passes `size`, or, when
    /// that is unknown, the most that a file may have.
    void LoadFromRemote(const std::string& path, const std::string& tag, DownTask::OnLoad onLoad,
                        ProgressCallback onProgress = {}, bool download = false, DownTask::Verify verify = {},
                        std::optional<std::uint64_t> size = {}, bool hashed = false);

    std::filesystem::path localurl;  ///< The folder of the shipped copies.
    std::string remoteurl;           ///< A URL with "{0}" in place of the file's path.
    std::shared_ptr<LocalVersion> verLocal = std::make_shared<LocalVersion>();
    std::shared_ptr<RemoteVersion> verRemote;  ///< Null unless the server has been asked.

private:
    /// Called with the file once it is on this device, or with null.
    using OnFound = std::function<void(ResInfo* entry)>;

    void CheckRemote(OnInit onInit, const Groups& groups);
    void MergeRemote();
    std::shared_ptr<ResInfo> OnDevice(const std::string& group, const std::string& path) const;
    void Fetch(const std::string& group, const std::string& path, ProgressCallback onProgress, OnFound onFound);
    void LoadFromFolder(const std::filesystem::path& folder, const std::string& path, const std::string& tag,
                        DownTask::OnLoad onLoad, std::uint64_t most_bytes);
};

}  // namespace game
