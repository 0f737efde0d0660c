/*
 * Fetches the server's version index and then the lists of those wanted groups that are newer
 * than, or unknown to, the local version. BeginInit asks for the index, OnIndex parses it and
 * requests the lists, and OnGroupList takes each answer until the count of awaited lists reaches
 * zero, when Report calls the caller back. A list that fails only sets a flag on its group, which
 * LocalVersion::MergeRemote reads to leave that group for a later check. The local version must be
 * in place first, since NeedsList looks into it.
 */
#include "game/core/resources/versions/RemoteVersion.h"

#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/prelude.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/versions/VersionLists.h"
#include "platform/http.h"

namespace game {

void RemoteVersion::Group::Read(std::string_view text) {
    // Parsing comes before any field is set, so a malformed list throws and leaves the group as it
    // was. Of two lines with the same name the later one stands.
    const auto list = GroupList::Parse(text, GroupList::Form::published);
    ver = list.ver;
    filecount = list.filecount;
    for (const auto& file : list.files) files[file.name] = {file.name, file.hash, file.size};
}

void RemoteVersion::BeginInit(std::function<void(const ResError&)> onload, std::vector<std::string> wanted) {
    on_load_ = std::move(onload);
    ResmgrNative::Instance().LoadFromRemote(
        Const::FILE_VERSION(), "", [self = shared_from_this(), wanted](const Response& index, const std::string&) {
            self->OnIndex(index, wanted);
        });
}

void RemoteVersion::ReadVerAll(std::string_view text) {
    for (const auto& line : split_nonempty(text, '\n')) log::info("(ver)Server Down File Data--------->{}", trim(line));
    const auto index = VersionIndex::Parse(text);
    ver = index.ver;
    for (const auto& line : index.groups) {
        // The group's own version is still 0 here, and its file count is the index's until Read
        // replaces it with the list's.
        groups[line.group] = {line.group, line.hash, line.filecount};
        log::info("(ver)Server Down File ----Count = {}, Hash = {}, Ver = {}", line.filecount, line.hash, ver);
    }
}

void RemoteVersion::OnIndex(const Response& index, const std::vector<std::string>& wanted) {
    log::info("ssss  error {}", index.error.value_or(""));
    if (!index.error && index.Text().empty()) {
        log::warning("(ver){} is refused: the answer from {} is empty", Const::FILE_VERSION(),
                     platform::http::shown_url(index.url));
    }
    if (index.error || index.Text().empty()) return Report(index.error);
    log::info("(ver)Server Version Down--------->>{}", index.Text());
    try {
        ReadVerAll(index.Text());
    } catch (const std::exception& error) {
        log::warning("(ver){} is refused: {}", Const::FILE_VERSION(), error.what());
        return Report(error.what());
    }

    auto on_list = [self = shared_from_this()](const Response& list, const std::string& group) {
        // The lookup cannot miss: NeedsList has turned away groups that the index does not name.
        self->OnGroupList(list, self->groups.at(group));
    };
    for (const std::string& group : wanted) {
        if (!NeedsList(group)) continue;
        log::info("Server Down File ------>{}", GroupList::FileName(group));
        ++lists_awaited_;
        ResmgrNative::Instance().LoadFromRemote(GroupList::FileName(group), group, on_list);
    }
    // When no list is needed no further answer will come, so the result is reported at once.
    if (lists_awaited_ == 0) Report({});
}

bool RemoteVersion::NeedsList(const std::string& group) const {
    if (!groups.contains(group)) {
        log::warning("(ver)指定的group:{} 在资源服务器上不存在", group);
        return false;
    }
    const auto& local_groups = ResmgrNative::Instance().verLocal->groups;
    const auto local = local_groups.find(group);
    const bool known = local != local_groups.end();
    log::info("Remote Group Version {}{}", groups.at(group).ver,
              known ? fmt::format(" local {}", local->second.listverid) : "");
    // The index version is compared, because the group's own is unknown before its list is read.
    // Server 7 against local 5 fetches the list; 7 against 7 does not. The group hash plays no
    // part.
    if (!known || ver > local->second.listverid) return true;
    log::info("(ver)group未改变:{}", group);
    return false;
}

void RemoteVersion::OnGroupList(const Response& list, Group& group) {
    // A failed list is counted off like a good one, so it cannot keep the others from being
    // reported.
    group.list_failed = !TryRead(list, group);
    if (group.list_failed && !list.warned) {
        log::warning("(ver){} from {} is not used, and is asked for again at the next start",
                     GroupList::FileName(group.group), platform::http::shown_url(list.url));
    }
    // The count is lowered inside this log call. Without the line it would never reach zero and
    // the caller would not be told.
    log::info("groupcount={}|{}", --lists_awaited_, group.group);
    if (lists_awaited_ == 0) Report({});
}

bool RemoteVersion::TryRead(const Response& list, Group& group) const {
    if (list.error || list.Text().empty()) return false;
    log::info("Remote Version 匹配:{}", group.group);
    try {
        group.Read(list.Text());
    } catch (const TextError& error) {
        // Only text errors are taken as a bad list; other exceptions pass through to the caller.
        log::warning("(ver){} is refused: {}", GroupList::FileName(group.group), error.what());
        return false;
    }
    // Differences in version or count are logged and the list is still used. The count can differ
    // because the parser skips lines it cannot use.
    if (group.ver != ver) log::info("ver 不匹配:{}", group.group);
    if (group.filecount != std::ssize(group.files)) log::info("FileCount 不匹配:{}", group.group);
    return true;
}

void RemoteVersion::Report(const ResError& error) {
    // Taking the callback out of the member lets it run once at most and frees what it holds.
    if (auto onload = std::exchange(on_load_, {})) onload(error);
}

}  // namespace game
