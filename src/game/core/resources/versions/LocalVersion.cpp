/*
 * Builds this device's record of every wanted resource group and keeps it in step with the server.
 * BeginInit loads the shipped index, InitGroups asks for one shipped list per wanted group, and
 * when the last has arrived MergeLocalVer lays the cached lists over them and calls the caller
 * back. MergeRemote comes after that, since it compares the server's lists with the merged entries
 * and marks what differs. Saving goes through WriteLists, and what Save writes is what
 * ReadLocalVer reads at the next start. The entries are shared pointers, so a state changed
 * elsewhere shows up in the next save.
 */
#include "game/core/resources/versions/LocalVersion.h"

#include "game/core/Const.h"
#include "game/core/prelude.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/versions/RemoteVersion.h"
#include "game/core/resources/versions/VersionLists.h"
#include "platform/disk.h"
#include "platform/files.h"

namespace game {
namespace {

namespace files = platform::files;

constexpr char cached_index_name[] = "vercache.ver.txt";

files::Path CacheFile(std::string_view name) {
    return files::inside(ResmgrNative::Instance().cacheurl, name);
}

/// Writes cached lists with what `write` builds. Room made for them empties the cache, its lists and the states of its
/// files with it, so `write` is run again whole, and builds every list anew from the states as they are then.
void WriteLists(const std::function<void()>& write) {
    try {
        platform::disk::with_room(ResmgrNative::Instance().cacheurl, "The cached version lists", write);
    } catch (const std::exception& error) {
        // Logged here and thrown on, so that TrySave can turn the failure into a result without
        // logging it a second time.
        log::error("(ver)cannot write the cached lists: {}", error.what());
        throw;
    }
}

/// A file that its list calls downloaded but that is missing from the cache, as an older version could leave the list
/// once room had been made, is not taken for there.
void FindLostDownloads(VerInfo& info) {
    for (const auto& [name, entry] : info.listfiles) {
        if (entry->state != ResState_UseDownloaded || ResmgrNative::Instance().CheckFileExistCache(info.group, name))
            continue;
        // Only entries in the downloaded state are looked up in the cache folder; shipped and
        // remote ones have no file to lose there.
        log::info("(ver){}/{} is missing from the cache, and is fetched again", info.group, name);
        info.LoseDownload(*entry);
    }
}

/// The cached state wins, except where the app itself has brought a newer list.
void OverlayShipped(VerInfo& cached, const VerInfo& shipped) {
    // The cached list does not record which files were shipped, so the set is taken from the
    // shipped side. LoseDownload depends on it.
    cached.shipped = shipped.shipped;
    for (const auto& [name, entry] : shipped.listfiles) {
        // emplace leaves an existing cached entry alone and only fills in missing names. With
        // cached version 7 and shipped version 5 a downloaded file keeps its state; with cached 5
        // and shipped 7 the next step replaces the entry by the shipped one. Equal versions keep
        // the cached entry.
        const bool added = cached.listfiles.emplace(name, entry).second;
        if (added) ++cached.groupfilecount;
        if (cached.listverid < shipped.listverid) cached.listfiles[name] = entry;
    }
    log::info("(ver)覆盖Group: {} local ver {} {}", cached.group, cached.listverid, shipped.listverid);
    // Raised only after the loop, which compares against the old number. Raised earlier, a newer
    // shipped list would never replace a cached entry.
    cached.listverid = std::max(cached.listverid, shipped.listverid);
}

struct Changes {
    int added = 0, updated = 0;
};

void MarkChangedFiles(VerInfo& local, const RemoteVersion::Group& remote, Changes& changes) {
    constexpr const char* state_names[] = {"Error", "UseLocal", "UseDownloaded", "UseRemote"};
    log::info("Remote file count {}", remote.files.size());
    for (const auto& [name, file] : remote.files) {
        log::info("Remote file name {}", name);
        const auto known = local.listfiles.find(name);
        if (known == local.listfiles.end()) {
            log::info("(ver)add:{}", name);
            // A file new to this device starts as remote and marked, with the hash and size that
            // its download must match.
            local.Put(name, file.hash, file.length, ResState_UseRemote).needupdate = true;
            ++local.groupfilecount;
            ++changes.added;
            continue;
        }
        ResInfo& entry = *known->second;
        // The mask keeps the index within 0 to 3, the bounds of the four names.
        log::info("verlocal state ResState_{}", state_names[entry.state & ResState_UseRemote]);
        // An entry marked by an earlier run already holds the hash and size of the file to come,
        // so the same remote list does not count it again, and its mark stays.
        if (entry.hash != file.hash || entry.size != file.length) {
            log::info("(ver)update:{}", name);
            entry.MarkForUpdate(file.hash, file.length);
            ++changes.updated;
        }
    }
}

}  // namespace

ResInfo& VerInfo::Put(const std::string& name, const std::string& hash, int size, ResState state) {
    // A fresh object replaces the entry of that name, so a pointer handed out before still refers
    // to the old one. The group's file count is left to the caller.
    auto& entry = listfiles[name] = std::make_shared<ResInfo>(group, name, hash, size);
    entry->state = state;
    return *entry;
}

void VerInfo::LoseDownload(ResInfo& entry) const {
    // The hash and size stay as they were, so the new download is checked against the same values
    // as the lost one.
    entry.state = shipped.contains(entry.name) ? ResState_UseLocal : ResState_UseRemote;
    entry.needupdate = true;
}

void VerInfo::SaveLocal(const std::filesystem::path& filename) const {
    // The header has the form "Ver:7|FileCount:120", and one line per file follows.
    std::string text = fmt::format("Ver:{}|FileCount:{}\n", listverid, groupfilecount);
    for (const auto& [name, entry] : listfiles) text += entry->ToString() + "\n";
    files::write(filename, text);
}

bool VerInfo::ReadLocal(const std::filesystem::path& filename) {
    try {
        // A missing file becomes an empty text, which parses to a list without files and so ends
        // in false.
        const auto list =
            GroupList::Parse(files::read(filename, files::most_text_bytes).value_or(""), GroupList::Form::cached);
        listverid = list.ver;
        groupfilecount = list.filecount;
        for (const auto& file : list.files) {
            // Splits the saved number into state and mark. 18 is 16 + 2: 18 & 15 gives 2,
            // downloaded, and 18 >= 16 sets the mark. A plain 2 gives the same state unmarked.
            const auto state = static_cast<ResState>(file.state & (ResState_NeedUpdate - 1));
            Put(file.name, file.hash, file.size, state).needupdate = file.state >= ResState_NeedUpdate;
        }
        return !list.files.empty();
    } catch (const files::Refused& refusal) {
        log::warning("{}", refusal.what());  // Read as a damaged list, but a FIFO or a device is no accident.
        return false;
    } catch (const std::exception& error) {
        log::warning("(ver){} is refused, and the shipped list is used: {}", filename.string(), error.what());
        return false;
    }
}

void LocalVersion::BeginInit(std::function<void()> onInit, Groups wanted) {
    mGroups = std::move(wanted);
    on_init_ = std::move(onInit);
    // The callback holds a shared pointer to this object, which keeps it alive until the index
    // arrives, so the object must itself be owned by a shared_ptr.
    ResmgrNative::Instance().LoadFromStreamingAssets(
        Const::FILE_VERSION(), "",
        [self = shared_from_this()](const Response& index, const std::string&) { self->InitGroups(index); });
}

void LocalVersion::InitGroups(const Response& index) {
    try {
        const auto shipped = VersionIndex::Parse(index.Text());
        ver = shipped.ver;
        for (const auto& line : shipped.groups) groups[line.group] = {line.group, line.hash, line.filecount};
    } catch (const std::exception& error) {
        // An unreadable index leaves no groups, so no list is asked for and the start goes on to
        // the merge below.
        log::error("(ver)unreadable shipped index: {}", error.what());
    }

    auto on_list = [self = shared_from_this()](const Response& list, const std::string& group) {
        // The lookup cannot miss, because lists are requested only for groups already in the map.
        self->InitGroupOne(list, self->groups.at(group));
        if (--self->lists_awaited_ > 0) return;
        log::info("(ver)InitEmbedVer LoadFinish.");
        self->MergeLocalVer();
    };
    for (const std::string& group : mGroups) {
        if (!groups.contains(group)) continue;
        ++lists_awaited_;
        ResmgrNative::Instance().LoadFromStreamingAssets(GroupList::FileName(group), group, on_list);
    }
    // With nothing to wait for, no callback would come to start the merge.
    if (lists_awaited_ == 0) MergeLocalVer();
}

void LocalVersion::InitGroupOne(const Response& list, VerInfo& info) {
    // A differing hash, version or file count is only logged here; the list is used all the same.
    if (ListHash(list.bytes) != info.grouphash) log::info("(Ver)hash 不匹配:{}", info.group);
    try {
        const auto shipped = GroupList::Parse(list.Text(), GroupList::Form::published);
        info.listverid = shipped.ver;
        if (shipped.ver != ver) log::info("版本不匹配:{}", info.group);
        if (shipped.filecount != info.groupfilecount) log::info("文件数量不匹配:{}", info.group);
        for (const auto& file : shipped.files) {
            info.Put(file.name, file.hash, file.size, ResState_UseLocal);
            info.shipped.insert(file.name);
        }
    } catch (const std::exception& error) {
        // A list that cannot be parsed leaves the group with version 0 and no files, so the
        // overlay has nothing to add to the cached entries.
        log::error("(ver)unreadable shipped list of {}: {}", info.group, error.what());
    }
}

void LocalVersion::MergeLocalVer() {
    const files::Path index_file = CacheFile(cached_index_name);
    std::error_code ignored;
    bool cached = std::filesystem::exists(index_file, ignored);
    log::info("{}-----------{}", index_file.string(), cached ? "True" : "False");
    try {
        if (cached) ReadLocalVer(index_file);
    } catch (const std::exception& error) {
        log::error("(ver){} is refused, and the shipped lists are used: {}", index_file.string(), error.what());
        // Treated like a first start: the lists are written anew from what is in memory.
        cached = false;
    }
    if (!cached) {
        log::info("SaveLocalVer---{}--{}--{}", index_file.parent_path().string(), index_file.string(),
                  fmt::join(mGroups, ","));
        // A failed write does not stop the start, as the lists in memory are enough to go on with.
        TrySave();
    }
    // The member is emptied before the call, so the callback and whatever it holds are released
    // once it has run.
    std::exchange(on_init_, {})();
}

void LocalVersion::ReadLocalVer(const std::filesystem::path& index_file) {
    // Both a file that cannot be had and a malformed index throw here, and MergeLocalVer falls
    // back to the shipped lists.
    const auto index = VersionIndex::Parse(files::read(index_file, files::most_text_bytes).value());
    // The two index versions are only compared for the log. Which entries win is decided group by
    // group from the list versions.
    if (index.ver < ver) log::info("(ver)储存版本旧了,使用嵌入");
    if (index.ver > ver) log::info("(ver)储存版本新，覆盖嵌入");

    for (const auto& line : index.groups) {
        VerInfo cached{line.group, line.hash, line.filecount};
        const auto shipped = groups.find(line.group);
        // A group that the shipped index does not name is skipped before its list is read. In
        // either case the map keeps what it had.
        if (shipped == groups.end() || !cached.ReadLocal(CacheFile(GroupList::FileName(line.group)))) {
            log::info("Group读取失败:{}", line.group);
            continue;
        }
        // The overlay has to come first, as it brings the set of shipped names by which a lost
        // download falls back to the app's copy.
        OverlayShipped(cached, shipped->second);
        FindLostDownloads(cached);
        shipped->second = std::move(cached);
    }
}

void LocalVersion::MergeRemote(const RemoteVersion& remote) {
    ver = remote.ver;
    Changes changes;
    for (const std::string& group : mGroups) {
        const auto listed = remote.groups.find(group);
        if (listed == remote.groups.end()) {
            if (!groups.contains(group)) log::warning("group:{} 在服务器和本地均不存在", group);
            continue;
        }
        // A group known only to the server starts here with version 0 and no files, so each of its
        // listed files is added.
        VerInfo& local = groups.try_emplace(group, VerInfo{group}).first->second;
        log::info("(ResmgrNative) Local version > Remote version {} {} remote {} count {}", group, local.listverid,
                  remote.ver, listed->second.files.size());
        // At equal versions the remote side has fetched no list, so there are no files to compare
        // and nothing is marked. With local 5, remote 7 and a failed list, the local version stays
        // 5, and 7 > 5 asks for the list again.
        if (remote.ver < local.listverid) {
            log::info("(ResmgrNative) Local version > Remote version {}", group);
        } else if (!listed->second.list_failed) {  // Keeping the old version makes the next check try again.
            local.grouphash = listed->second.hash;
            local.listverid = remote.ver;
            MarkChangedFiles(local, listed->second, changes);
        }
    }
    log::info("(ver)Addcount:{},Updatecount:{}", changes.added, changes.updated);
    TrySave();
}

ResError LocalVersion::TrySave() const {
    try {
        Save();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

void LocalVersion::Save(const Groups& saved) const {
    WriteLists([&] {
        // Built inside the lambda, so that a second run starts from the header again and does not
        // append to the first run's lines.
        std::string index = fmt::format("Ver:{}\n", ver);
        for (const std::string& group : saved) {
            const auto info = groups.find(group);
            if (info == groups.end()) {
                log::warning("指定的Group:{} 不存在于版本库中，无法保存", group);
                // A skipped group gets no line in the index either, so the next start will not
                // look for its list.
                continue;
            }
            info->second.SaveLocal(CacheFile(GroupList::FileName(group)));
            index += fmt::format("{}|{}|{}\n", group, info->second.grouphash, info->second.groupfilecount);
        }
        // The index goes last: MergeLocalVer takes its presence as the sign that there are cached
        // lists to read.
        files::write(CacheFile(cached_index_name), index);
    });
    log::info("(ver)SaveLocalVer 生成全部信息");
}

void LocalVersion::SaveGroup(const std::string& group) const {
    // Writes the list alone and leaves the index as it is. An unknown group makes at() throw.
    WriteLists([&] { groups.at(group).SaveLocal(CacheFile(GroupList::FileName(group))); });
}

std::vector<std::shared_ptr<ResInfo>> LocalVersion::GetResInfoList(const std::string& path) const {
    const auto wanted = ResInfo::GetPathList(path);
    const auto group = groups.find(wanted.front());
    if (group == groups.end()) {
        log::info("path err{}", path);
        return {};
    }
    std::vector<std::shared_ptr<ResInfo>> found;
    for (const auto& [name, entry] : group->second.listfiles) {
        const auto parts = entry->PathList();
        // Compares whole path parts as a prefix. "g/a/b" matches "a/b/c.png" in group g but not
        // "a/bc/c.png", and a bare "g" matches all files of the group.
        if (std::mismatch(wanted.begin() + 1, wanted.end(), parts.begin(), parts.end()).first == wanted.end()) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace game
