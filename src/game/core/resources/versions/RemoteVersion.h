/// What the server has: its version index, and the lists of the groups that are newer than ours.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/resources/download/DownTask.h"

namespace game {

class RemoteVersion : public std::enable_shared_from_this<RemoteVersion> {
public:
    struct FileInfo {
        std::string name, hash;
        int length = 0;
    };

    struct Group {
        std::string group, hash;
        int filecount = 0;
        int ver = 0;  ///< 0 until its list has been read.
        std::map<std::string, FileInfo> files;
        bool list_failed = false;  ///< Its list was needed but could not be had.

        /// Throws on a malformed list.
        void Read(std::string_view text);
    };

    /// Fetches over the next frames, then calls `onload`; only a failure of the index counts as an error.
    void BeginInit(std::function<void(const ResError&)> onload, std::vector<std::string> wanted);
    /// Throws on a malformed index.
    void ReadVerAll(std::string_view text);

    int ver = 0;
    std::map<std::string, Group> groups;

private:
    void OnIndex(const Response& index, const std::vector<std::string>& wanted);
    bool NeedsList(const std::string& group) const;
    void OnGroupList(const Response& list, Group& group);
    bool TryRead(const Response& list, Group& group) const;
    void Report(const ResError& error);

    int lists_awaited_ = 0;
    std::function<void(const ResError&)> on_load_;
};

}  // namespace game
