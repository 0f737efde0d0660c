/// The text formats of the version index and the group lists, which the shipped, cached and remote copies share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// "Ver:3", then a line "group|hash|file count" for each group.
struct VersionIndex {
    struct Line {
        std::string group, hash;
        int filecount = 0;
    };

    int ver = 0;
    std::vector<Line> groups;

    /// Throws on a malformed line.
    static VersionIndex Parse(std::string_view text);
};

/// "Ver:3|FileCount:2", then a line "name|hash|size" for each file.
struct GroupList {
    enum class Form {
        published,  ///< Shipped or remote: "@" separates too.
        cached,     ///< Each line ends in the file's state number.
    };
    struct Line {
        std::string name, hash;
        int size = 0;
        int state = 0;
    };

    int ver = 0;
    int filecount = 0;
    std::vector<Line> files;

    /// Throws on a malformed line. A name that would leave the group's folder is left out, with a warning.
    static GroupList Parse(std::string_view text, Form form);
    static std::string FileName(const std::string& group) { return group + ".ver.txt"; }
};

/// The hash that the lists give for these bytes: their SHA-1 digest in Base64.
std::string ListHash(std::string_view bytes);

}  // namespace game
