/// One file of a resource group: where it is read from, and whether it needs a download.
#pragma once

#include <memory>
#include <vector>

#include "game/core/resources/download/DownTask.h"

namespace engine {
class Bundle;
}

namespace game {

enum ResState {
    ResState_Error = 0,
    ResState_UseLocal = 1,       ///< Read from the shipped copy.
    ResState_UseDownloaded = 2,  ///< Read from the cache folder.
    ResState_UseRemote = 3,      ///< Listed, but not on this device.
    ResState_NeedUpdate = 16,    ///< Not a state: added to one in a cached list.
};

class ResInfo : public std::enable_shared_from_this<ResInfo> {
public:
    using OnDown = std::function<void(ResInfo& entry, const ResError& error)>;
    /// The bundle is null, and the text or the bytes are empty, when the file could not be read.
    using OnBundle = std::function<void(std::shared_ptr<engine::Bundle> bundle, const std::string& tag)>;
    using OnBytes = std::function<void(const std::string& bytes, const std::string& tag)>;
    using OnText = OnBytes;

    ResInfo(std::string group, std::string name, std::string hash, int size);

    static std::vector<std::string> GetPathList(std::string_view name);
    std::vector<std::string> PathList() const { return GetPathList(name); }
    std::string FileName() const { return PathList().back(); }
    /// Its line in the cached list.
    std::string ToString() const;

    /// Marks the file for a download, which must then have this hash and size.
    void MarkForUpdate(std::string remote_hash, int remote_size);
    /// Downloads into the cache folder. `UpdateVerInfo` saves the cached lists after a success.
    void Download(OnDown onDown, ProgressCallback onProgress, bool UpdateVerInfo);

    // These read the file on a later frame; an empty tag becomes "group/name". A file that turns out to be unreadable
    // is marked for a download. They throw in `ResState_Error`.
    void BeginLoadAssetBundle(std::string tag, OnBundle onLoad);
    void BeginLoadAssetData(std::string tag, OnBytes onLoad);
    void BeginLoadTextAsset(std::string tag, OnText onLoad);
    /// Like `BeginLoadTextAsset`, but silent when there is no text.
    void BeginLoadString(std::string tag, OnText onLoad);

    std::string group;
    std::string name;  ///< The path inside the group.
    std::string hash;  ///< While the file is marked, that of the file to come; empty when unknown.
    int size;          ///< Bytes, of the same file as `hash`. A download must have just as many.
    ResState state = ResState_UseLocal;
    bool needupdate = false;

private:
    /// Asked for by its path and listed nowhere, so that neither its bytes nor their number are known: a download
    /// may have any, up to the most that a file may have.
    bool OnDemand() const { return hash.empty() && size == 0; }
    std::string Location() const { return group + "/" + name; }
    bool Matches(std::string_view bytes) const;
    ResError RecordDownload(std::string_view bytes, bool save);
    void LogSource() const;
    void Read(std::string tag, DownTask::OnLoad onRead);
    void MarkUnreadable();
};

}  // namespace game
