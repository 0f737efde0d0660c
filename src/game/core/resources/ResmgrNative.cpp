/*
 * Decides whether a file of a resource group can be read from this device or must first be fetched
 * from the server. BeginInit builds verLocal and may merge verRemote into it; lookups by group
 * then work on verLocal alone. The Async loads go through Fetch, which downloads what OnDevice
 * does not find and hands the entry to a reader. LoadFromFolder and LoadFromRemote turn their
 * requests into tasks of the inherited queue. EmptyCache stands outside the class and reaches the
 * instance through g_this, so that deleted files and the entries that point to them change
 * together.
 */
#include "game/core/resources/ResmgrNative.h"

#include <sys/stat.h>

#include <set>

#include "engine/assets/bundle.h"
#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/versions/RemoteVersion.h"
#include "game/core/time/Timer.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;

constexpr float remote_wait_seconds = 3;
constexpr std::string_view cache_folder_name = files::own::cache;

ResmgrNative* g_this = nullptr;  ///< The one instance, once it has been made.

/// The bytes of the regular files under `folder`, on its disk, links not followed.
std::uint64_t BytesIn(const fs::path& folder) {
    std::uint64_t bytes = 0;
    files::walk(folder, [&](const files::Entry& entry) {
        if (S_ISREG(entry.status.st_mode)) bytes += static_cast<std::uint64_t>(entry.status.st_size);
    });
    return bytes;
}

}  // namespace

/// Everything in the cache can be fetched again, so it gives way when the saved game needs the room. Returns the bytes
/// that it freed.
std::uint64_t EmptyCache() {
    // The manager's own folder counts, since SetCacheUrl may have moved it. Before there is a
    // manager, this is the path that its constructor would set.
    const fs::path folder = g_this ? g_this->cacheurl : files::data_folder() / cache_folder_name;
    const fs::path save_folder = files::data_folder();
    // The room maker is told what wanted the room.
    const std::string_view wanted_by = platform::disk::room_wanted_by();
    const std::string_view wanting = wanted_by.empty() ? "The game's files" : wanted_by;
    // What a link or a mount leads to is no room of the save's: deleting it would only lose the files there.
    if (const auto refusal = files::why_apart(folder, save_folder)) {
        static bool told = false;
        // std::exchange returns the old value, so the warning is logged once per run, however
        // often room is asked for.
        if (!std::exchange(told, true)) {
            log::warning("{} needed room, but the download cache {} is not emptied: {}", wanting, folder.string(),
                         *refusal);
        }
        return 0;
    }
    const std::uint64_t held = BytesIn(folder);
    if (held == 0) return 0;
    // A download under way goes on writing to its partial file: deleted, the file would hold its room unseen until the
    // download failed for want of it.
    std::set<fs::path> under_way;
    // Both sides of the later comparison are normalized, because the set compares paths by their
    // spelling: "a/./b" and "a/b" would count as two files.
    if (g_this) {
        for (const auto& file : g_this->FilesUnderWay()) under_way.insert(file.lexically_normal());
    }
    // A file with another name elsewhere frees nothing, so what was freed is what the disk gained.
    const auto free_before = platform::disk::free_bytes(save_folder);
    // Each folder comes after what it holds, so that it is empty by its turn, unless it holds a download under way.
    bool removed = false;
    files::walk(
        folder,
        [&](const files::Entry& entry) {
            // The test for a download under way comes first and keeps entry.remove() from running
            // at all. A folder that still holds such a file is not empty, so it stays too.
            if (!under_way.contains(entry.path.lexically_normal()) && entry.remove()) removed = true;
        },
        files::Depth::all_within, save_folder);
    const auto free_after = platform::disk::free_bytes(save_folder);
    // With 100 bytes free before and 400 after, this gives 300. If something else filled the disk
    // meanwhile, say 100 before and 80 after, the min makes it 80 - 80 = 0 instead of a difference
    // below zero. When either reading is missing, the drop in the folder's own size stands in.
    const std::uint64_t freed = free_before && free_after ? *free_after - std::min(*free_after, *free_before)
                                                          : held - std::min(held, BytesIn(folder));
    // This comes before the return for zero freed bytes: files may be gone although the disk
    // gained nothing, and their entries must not go on pointing to them. Entries in another state
    // are left alone.
    if (removed && g_this) {
        // Nothing reads them from the cache again, even where the disk gained nothing by it; the next update or read
        // fetches them.
        for (auto& [name, group] : g_this->verLocal->groups) {
            for (auto& [path, entry] : group.listfiles) {
                if (entry->state == ResState_UseDownloaded) group.LoseDownload(*entry);
            }
        }
    }
    if (freed == 0) return 0;
    log::warning(
        "{} needed room, so the download cache {} was emptied, which freed {} bytes. Its files are fetched again when "
        "there is room",
        wanting, folder.string(), freed);
    return freed;
}

namespace {

/// Reads an entry with one of its `BeginLoad` methods, or reports that there is none.
template <class Callback>
auto Reader(void (ResInfo::*begin_load)(std::string, Callback), std::string tag, Callback onLoad) {
    // Captures by value, since the reader may run long after the caller has returned, when a
    // download ends. Without an entry, onLoad is called at once with an empty value and the tag.
    return [=](ResInfo* entry) { entry ? (entry->*begin_load)(tag, onLoad) : onLoad({}, tag); };
}

/// A list line ends at a line break and a field at a bar, so a name with either could not be saved.
bool IsListableName(std::string_view name) {
    // For example, "a|b.txt" would come back from a saved list as two fields.
    return files::is_safe_name(name) && name.find_first_of("|\r\n") == name.npos;
}

}  // namespace

ResmgrNative::ResmgrNative() : localurl(files::shipped_folder()) {
    cacheurl = files::data_folder() / cache_folder_name;
    g_this = this;
}

// Starts over with a fresh LocalVersion, so entries handed out before this call no longer belong
// to verLocal. The task limit and the URL are set before the lists are built, as loads may start
// from there on. Without checkRemote, onInit gets an empty error as soon as the local state is
// ready.
void ResmgrNative::BeginInit(std::string remoteURL, OnInit onInit, Groups groups, int taskMaxCount, bool checkRemote) {
    GameLog::Info("Resmgr Native Remote Url: {} TaskMaxCount {}  CheckRemote {}", remoteURL, taskMaxCount,
                  checkRemote ? "True" : "False");
    this->taskMaxCount = taskMaxCount;
    remoteurl = std::move(remoteURL);
    verLocal = std::make_shared<LocalVersion>();
    auto on_local = [this, onInit, groups, checkRemote] {
        log::info("(ver)onInitLocal");
        checkRemote ? CheckRemote(onInit, groups) : onInit({});
    };
    verLocal->BeginInit(on_local, groups);
}

// The timer is made first because on_remote captures its handle. An answer after one second
// removes the timer, and onInit comes once; an answer after five finds that onInit has already
// been called without an error, and calls it again.
void ResmgrNative::CheckRemote(OnInit onInit, const Groups& groups) {
    log::info("(ver)initRemote");
    auto give_up = Timer::After(remote_wait_seconds, no_owner, [onInit] { onInit({}); });
    auto on_remote = [this, onInit, give_up](const ResError& error) {
        Timer::Instance().RemoveTimeEvent(give_up);
        // After an error the local lists stay as they were, and onInit gets the error to judge for
        // itself.
        if (!error) MergeRemote();
        onInit(error);
    };
    // Stored in the member before its BeginInit, because MergeRemote reads the lists from there
    // once on_remote runs.
    verRemote = std::make_shared<RemoteVersion>();
    verRemote->BeginInit(on_remote, groups);
}

// Logs both sides before merging, so the local counts and hashes in the log are those from before
// the server's lists went in.
void ResmgrNative::MergeRemote() {
    log::info("(ver)onInitRemote");
    for (const auto& [name, group] : verRemote->groups) {
        log::info("(ver)Server Down File--- Count = {}, Hash = {}, Ver = {}", group.filecount, group.hash,
                  verRemote->ver);
    }
    for (const auto& [name, group] : verLocal->groups) {
        log::info("(ver)Local File--- Count = {}, Hash = {}, Ver = {}", group.groupfilecount, group.grouphash,
                  verLocal->ver);
    }
    verLocal->MergeRemote(*verRemote);
}

// Unknown groups are skipped, as `at` would throw for them. The entries are shared with verLocal,
// so a download started on one acts on the listed entry itself.
std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(const Groups& groups) const {
    std::vector<std::shared_ptr<ResInfo>> marked;
    for (const std::string& group : groups) {
        if (!CheckGroupExist(group)) continue;
        for (const auto& [name, entry] : verLocal->groups.at(group).listfiles) {
            const std::string file = entry->FileName();
            // Thumbs.db is the thumbnail cache that Windows puts into folders, not a game file, so
            // it is passed over even when it is marked.
            if (entry->needupdate && file != "Thumbs.db" && file != "thumbs.db") marked.push_back(entry);
        }
    }
    return marked;
}

// The name is checked before the lists are touched, so a refused path leaves no entry behind. An
// unknown group throws from `at`.
void ResmgrNative::Download(const std::string& group, const std::string& path, ResInfo::OnDown onDown,
                            ProgressCallback onProgress) {
    GameLog::Debug("(ResmgrNative )  Add ResInfo  {} Path {} ", group, path);
    if (!IsListableName(path)) throw std::invalid_argument("unsafe resource name " + path);
    VerInfo& info = verLocal->groups.at(group);
    if (!info.listfiles.contains(path)) {
        // An unlisted file enters with an empty hash, size 0 and the remote state, so OnDevice
        // does not report it as present. The count goes up with it to stay in step with listfiles.
        info.Put(path, "", 0, ResState_UseRemote);
        ++info.groupfilecount;
        GameLog::Debug("remote:{} {}", group, path);
    }
    info.listfiles.at(path)->Download(std::move(onDown), std::move(onProgress), true);
}

std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(const std::string& group, const std::string& path) const {
    if (!CheckGroupExist(group)) return nullptr;
    const auto& listed = verLocal->groups.at(group).listfiles;
    const auto entry = listed.find(path);
    return entry == listed.end() ? nullptr : entry->second;
}

// Only ResState_UseRemote counts as absent. needupdate is not looked at here, so a copy that is
// marked for an update can still be read.
std::shared_ptr<ResInfo> ResmgrNative::OnDevice(const std::string& group, const std::string& path) const {
    auto entry = GetResInfo(group, path);
    return entry && entry->state != ResState_UseRemote ? entry : nullptr;
}

// Asks the disk and not the lists, so it also finds files that no list names. The error code turns
// a missing file into false instead of an exception.
bool ResmgrNative::CheckFileExistCache(const std::string& group, const std::string& path) const {
    const std::string name = group + "/" + path;
    std::error_code ignored;
    return files::is_safe_name(name) && std::filesystem::is_regular_file(cacheurl / name, ignored);
}

// Answers with null for an unknown group or an unlistable name, where Download would throw. A file
// already on the device is handed over within this call, without progress reports; otherwise
// onFound waits for the download and gets null if it failed.
void ResmgrNative::Fetch(const std::string& group, const std::string& path, ProgressCallback onProgress,
                         OnFound onFound) {
    if (!CheckGroupExist(group) || !IsListableName(path)) return onFound(nullptr);
    if (auto entry = OnDevice(group, path)) return onFound(entry.get());
    auto on_down = [onFound](ResInfo& entry, const ResError& error) { onFound(error ? nullptr : &entry); };
    Download(group, path, on_down, std::move(onProgress));
}

void ResmgrNative::LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag,
                                 OnText onLoad) {
    // The pointer from OnDevice lives until the end of this statement, so the entry is held while
    // the reader starts on it.
    Reader(&ResInfo::BeginLoadTextAsset, tag, onLoad)(OnDevice(group, path).get());
}

void ResmgrNative::LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag,
                                   OnBundle onLoad) {
    Reader(&ResInfo::BeginLoadAssetBundle, tag, onLoad)(OnDevice(group, path).get());
}

void ResmgrNative::LoadAssetData(const std::string& group, const std::string& path, const std::string& tag,
                                 OnBytes onLoad) {
    Reader(&ResInfo::BeginLoadAssetData, tag, onLoad)(OnDevice(group, path).get());
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      OnText onLoad, ProgressCallback onProgress) {
    Fetch(group, path, std::move(onProgress), Reader(&ResInfo::BeginLoadTextAsset, tag, onLoad));
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                                        OnBundle onLoad, ProgressCallback onProgress) {
    // Switches only when the requested group exists but lacks the file on this device, and the
    // game's group has it there. If neither has it, the download goes to the requested group; if
    // that group is unknown, Fetch answers with null.
    const bool use_game_group =
        CheckGroupExist(group) && !CheckFileExist(group, path) && CheckFileExist(Const::RES_GROUP(), path);
    Fetch(use_game_group ? Const::RES_GROUP() : group, path, std::move(onProgress),
          Reader(&ResInfo::BeginLoadAssetBundle, tag, onLoad));
}

void ResmgrNative::LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      OnBytes onLoad, ProgressCallback onProgress) {
    Fetch(group, path, std::move(onProgress), Reader(&ResInfo::BeginLoadAssetData, tag, onLoad));
}

std::string ResmgrNative::LoadFromCacheDirect(const std::string& path) const {
    auto bytes = files::read(files::inside(cacheurl, path));
    if (!bytes) throw std::runtime_error("cannot read the cached file " + path);
    return *std::move(bytes);
}

void ResmgrNative::SaveToCache(const std::string& path, std::string_view data) const {
    files::write(files::inside(cacheurl, path), data);
}

// The task runs twice in the good case: the first call fills `bytes` and returns Slow, the second
// unpacks them and finishes. The lambda is mutable to keep the bytes in between. An optional tells
// "not read yet" from an empty file, which an empty string could not.
void ResmgrNative::LoadAssetBundleFromCache(const std::string& path, const std::string& tag, OnBundle onLoad) {
    // Reading takes one frame and unpacking the next.
    AddFrameTask([this, path, tag, onLoad, bytes = std::optional<std::string>()]() mutable {
        std::shared_ptr<Bundle> bundle;
        try {
            if (!bytes) {
                bytes = LoadFromCacheDirect(path);
                return FrameState::Slow;
            }
            bundle = Bundle::from_memory(*bytes);
        } catch (const std::exception& error) {
            log::error("assetBundle加载失败:{} - {}", tag, error.what());
        }
        // Reached after a failure too, with a null bundle, so the caller hears back either way. It
        // stands outside the try block, so an exception from onLoad is not logged as a failed
        // load.
        onLoad(bundle, tag);
        return FrameState::Finish;
    });
}

void ResmgrNative::LoadBytesFromCache(const std::string& path, const std::string& tag, OnBytes onLoad) {
    AddFrameTask([this, path, tag, onLoad] {
        log::info("FrameTaskBytes Update: {}", path);
        onLoad(LoadFromCacheDirect(path), tag);
        return FrameState::Finish;
    });
}

// A local file is read through a file URL, so it takes the same queue and the same callback as a
// remote one. `inside` is applied before the URL is made, while the path can still be checked
// against the folder.
void ResmgrNative::LoadFromFolder(const std::filesystem::path& folder, const std::string& path, const std::string& tag,
                                  DownTask::OnLoad onLoad, std::uint64_t most_bytes) {
    Load({.url = platform::http::file_url(files::inside(folder, path)),
          .path = path,
          .tag = tag,
          .onload = std::move(onLoad),
          .most_bytes = most_bytes});
}

void ResmgrNative::LoadFromStreamingAssets(const std::string& path, const std::string& tag, DownTask::OnLoad onLoad,
                                           std::uint64_t most_bytes) {
    LoadFromFolder(localurl, path, tag, std::move(onLoad), most_bytes);
}

void ResmgrNative::LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag,
                                                DownTask::OnLoad onLoad, std::uint64_t most_bytes) {
    LoadFromFolder(cacheurl, path, tag, std::move(onLoad), most_bytes);
}

void ResmgrNative::LoadFromRemote(const std::string& path, const std::string& tag, DownTask::OnLoad onLoad,
                                  ProgressCallback onProgress, bool download, DownTask::Verify verify,
                                  std::optional<std::uint64_t> size, bool hashed) {
    if (remoteurl.empty()) {
        if (onLoad) onLoad({.error = "no remote URL is set"}, tag);
        return;
    }
    // Bundles have no extension, and are published in lower case.
    const std::string published = files::Path(path).has_extension() ? path : to_lower(path);
    // Slashes are replaced after the escaping, because the percent sign of "%2F" would otherwise
    // be escaped again. With "{0}" at its end, the URL for the bundle above ends in
    // "bundles%2Fhero".
    const std::string url =
        replace_all(remoteurl, "{0}", replace_all(platform::http::escape_path(published), "/", "%2F"));
    GameLog::Debug("(ResmgrNative)Request ulr {}", url);
    // The task keeps the path as the caller spelled it; the lower case is for the URL alone.
    Load({.url = url,
          .path = path,
          .tag = tag,
          .onload = std::move(onLoad),
          .onProgress = std::move(onProgress),
          .download = download,
          .verify = std::move(verify),
          .size = size,
          .hashed = hashed});
}

}  // namespace game
