/// What this device has of each resource group: the shipped lists, overlaid with the cached ones.
#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "game/core/resources/versions/ResInfo.h"

namespace game {

class RemoteVersion;

/// The local state of one group.
struct VerInfo {
    std::string group, grouphash;
    int groupfilecount = 0;
    int listverid = 0;  ///< The version of the list that this state came from.
    std::map<std::string, std::shared_ptr<ResInfo>> listfiles;
    std::set<std::string> shipped;  ///< The files that the shipped list names, which have a copy in the app.

    /// Adds or replaces the entry of that name.
    ResInfo& Put(const std::string& name, const std::string& hash, int size, ResState state);
    /// For an entry whose download is gone from the cache: it is read from the shipped copy where there is one, and
    /// downloaded again.
    void LoseDownload(ResInfo& entry) const;

    /// Writes the cached list. Throws on failure.
    void SaveLocal(const std::filesystem::path& filename) const;
    /// Reads a cached list; false when it is missing, malformed or without files.
    bool ReadLocal(const std::filesystem::path& filename);
};

class LocalVersion : public std::enable_shared_from_this<LocalVersion> {
public:
    using Groups = std::vector<std::string>;

    /// Reads the shipped lists over the next frames, merges the cached ones, then calls `onInit`.
    void BeginInit(std::function<void()> onInit, Groups wanted);
    /// Marks every file that the remote lists change or add, and writes the cache. Nothing is ever deleted.
    void MergeRemote(const RemoteVersion& remote);

    /// Writes the cached index and these groups' lists. When room has to be made for them, which empties the cache,
    /// they are all written again from the states as they are then. A failure is logged and thrown on.
    void Save(const Groups& saved) const;
    void Save() const { Save(mGroups); }
    /// For callers that must go on with a full disk. The failure has been logged.
    ResError TrySave() const;
    /// Writes that group's list, as `Save` does.
    void SaveGroup(const std::string& group) const;

    /// The files under "group/folder".
    std::vector<std::shared_ptr<ResInfo>> GetResInfoList(const std::string& path) const;

    int ver = 0;  ///< The number of the version index.
    std::map<std::string, VerInfo> groups;

private:
    void InitGroups(const Response& index);
    void InitGroupOne(const Response& list, VerInfo& info);
    void MergeLocalVer();
    void ReadLocalVer(const std::filesystem::path& index_file);

    Groups mGroups;  ///< The groups asked for.
    int lists_awaited_ = 0;
    std::function<void()> on_init_;
};

}  // namespace game
