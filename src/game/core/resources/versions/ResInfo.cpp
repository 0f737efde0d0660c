/*
 * Holds the record of one resource file and carries it from listed, through download, to being
 * read. Download checks the bytes against the expected hash and size, and RecordDownload then
 * points the entry at the cache and may save the lists. The BeginLoad methods all go through Read,
 * which picks the app's copy or the cache by the state. A file that proves unreadable goes back to
 * being remote through MarkUnreadable, so a later download can replace it.
 */
#include "game/core/resources/versions/ResInfo.h"

#include "engine/assets/bundle.h"
#include "engine/base/text.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/versions/VersionLists.h"
#include "platform/files.h"

namespace game {
namespace {

/// A bundle, a table or a sound on this device, read into memory.
constexpr std::uint64_t most_resource_bytes = platform::files::most_file_bytes;

/// The failure has been logged where it happened.
ResError SaveLists(const std::string& group) {
    try {
        ResmgrNative::Instance().verLocal->SaveGroup(group);
        // Save also renews the index and the lists of the wanted groups, while the step before
        // covers this group even if it is not among them.
        ResmgrNative::Instance().verLocal->Save();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::shared_ptr<Bundle> OpenBundle(const std::string& bytes, const std::string& tag) {
    try {
        auto bundle = Bundle::from_memory(bytes);
        log::info("(Res) Success create asset bundle from memory, tag: {}", tag);
        return bundle;
    } catch (const std::exception& error) {
        log::info("assetBundle加载失败:{} - {}", tag, error.what());
        log::error("(Res) Failed create asset bundle from memory, tag: {}", tag);
        return nullptr;
    }
}

}  // namespace

ResInfo::ResInfo(std::string group, std::string name, std::string hash, int size)
    : group(std::move(group)), name(std::move(name)), hash(std::move(hash)), size(size) {}

std::vector<std::string> ResInfo::GetPathList(std::string_view name) {
    // Backslashes count as separators too, so "a\b/c" gives the parts a, b and c.
    return split(replace_all(name, "\\", "/"), '/');
}

std::string ResInfo::ToString() const {
    // State and mark share one number: a downloaded file marked for an update is written as 2 + 16
    // = 18, which VerInfo::ReadLocal takes apart again.
    return fmt::format("{}|{}|{}|{}", name, hash, size, state + (needupdate ? ResState_NeedUpdate : 0));
}

void ResInfo::MarkForUpdate(std::string remote_hash, int remote_size) {
    hash = std::move(remote_hash);
    size = remote_size;
    // The state is not touched, so until the download succeeds the file is still read from where
    // it was.
    needupdate = true;
}

bool ResInfo::Matches(std::string_view bytes) const {
    if (OnDemand()) return true;
    // Without a known hash the size alone decides: an entry of size 120 and no hash accepts any
    // 120 bytes.
    return std::ssize(bytes) == size && (hash.empty() || ListHash(bytes) == hash);
}

void ResInfo::Download(OnDown onDown, ProgressCallback onProgress, bool UpdateVerInfo) {
    GameLog::Debug("(ResmgrNative)   Download {}", name);
    // Set before the request, so a download that fails or is cut short stays marked; only
    // RecordDownload clears it.
    needupdate = true;
    auto self = shared_from_this();
    auto finish = [self, onDown, UpdateVerInfo](const Response& response, const std::string&) {
        // The entry is changed only when the request brought no error, so a failed one keeps its
        // old hash, size and state.
        const ResError error = response.error ? response.error : self->RecordDownload(response.bytes, UpdateVerInfo);
        if (onDown) onDown(*self, error);
    };
    // A negative size is raised to 0 first, as converting -1 to an unsigned 64-bit number would
    // give 18446744073709551615. An on-demand file has no size to announce.
    const auto listed = OnDemand() ? std::nullopt : std::optional(static_cast<std::uint64_t>(std::max(size, 0)));
    ResmgrNative::Instance().LoadFromRemote(
        Location(), "", finish, std::move(onProgress), true,
        [self](std::string_view bytes) { return self->Matches(bytes); }, listed, !hash.empty());
}

ResError ResInfo::RecordDownload(std::string_view bytes, bool save) {
    size = to_int(static_cast<double>(bytes.size()));
    // For an on-demand file this fills in the hash that was unknown, so from now on a repeated
    // download has to match these bytes.
    hash = ListHash(bytes);
    state = ResState_UseDownloaded;
    needupdate = false;
    // Without saving, the new state lives only in memory until some later save writes it.
    if (!save) return {};
    const ResError error = SaveLists(group);
    // Room made for the lists empties the cache, and this file with it.
    if (!error && state != ResState_UseDownloaded) return "it was removed to make room for its version list";
    return error;
}

void ResInfo::BeginLoadAssetBundle(std::string tag, OnBundle onLoad) {
    LogSource();
    Read(std::move(tag), [self = shared_from_this(), onLoad](const Response& response, const std::string& tag) {
        auto bundle = OpenBundle(response.bytes, tag);
        // The entry is marked before the callback runs, so the callback already sees it as remote.
        // It is called with a null bundle in that case.
        if (!bundle) self->MarkUnreadable();
        onLoad(bundle, tag);
    });
}

void ResInfo::BeginLoadAssetData(std::string tag, OnBytes onLoad) {
    LogSource();
    Read(std::move(tag), [self = shared_from_this(), onLoad](const Response& response, const std::string& tag) {
        // Empty bytes are how a failed read shows itself here; the callback still gets them.
        if (response.bytes.empty()) {
            log::error("(Res) Failed create asset bundle from memory, tag: {}", tag);
            self->MarkUnreadable();
        }
        onLoad(response.bytes, tag);
    });
}

void ResInfo::BeginLoadTextAsset(std::string tag, OnText onLoad) {
    Read(std::move(tag), [self = shared_from_this(), onLoad](const Response& response, const std::string& tag) {
        if (response.Text().empty()) self->MarkUnreadable();
        onLoad(std::string(response.Text()), tag);
    });
}

void ResInfo::BeginLoadString(std::string tag, OnText onLoad) {
    BeginLoadTextAsset(std::move(tag), [onLoad](const std::string& text, const std::string& tag) {
        // With no text the callback is never called, so a caller must not wait for it. The entry
        // has been marked by then all the same.
        if (!text.empty()) onLoad(text, tag);
    });
}

void ResInfo::LogSource() const {
    GameLog::Debug("(ResmgrNative) Load Asset {} From Use {}", name,
                   state & ResState_UseLocal ? "Local " : "Downloaded");
}

void ResInfo::Read(std::string tag, DownTask::OnLoad onRead) {
    if (tag.empty()) tag = Location();
    // The states are tested as bits. UseLocal (1) and UseRemote (3) both have the lowest bit set
    // and go to the app's files, UseDownloaded (2) goes to the cache, and Error (0) throws. A new
    // state value has to fit this scheme.
    if (state & ResState_UseLocal) {
        ResmgrNative::Instance().LoadFromStreamingAssets(Location(), tag, std::move(onRead), most_resource_bytes);
    } else if (state & ResState_UseDownloaded) {
        ResmgrNative::Instance().LoadFromStreamingAssetsCache(Location(), tag, std::move(onRead), most_resource_bytes);
    } else {
        throw std::runtime_error("这个资源不能加载");
    }
}

void ResInfo::MarkUnreadable() {
    state = ResState_UseRemote;
    needupdate = true;
    // Saved so that the mark outlasts this run. The result is dropped because the failure has been
    // logged and the caller can do without the save.
    SaveLists(group);
}

}  // namespace game
