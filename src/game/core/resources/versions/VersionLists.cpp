#include "game/core/resources/versions/VersionLists.h"

#include "engine/base/text.h"
#include "game/core/prelude.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr std::string_view header_mark = "Ver:";

std::vector<std::string> Lines(std::string_view text) {
    return split_nonempty(replace_all(text, "\r", "\n"), '\n');
}

std::vector<std::string> Fields(std::string_view line, std::string_view separator, std::size_t needed) {
    auto fields = split(line, separator);
    if (fields.size() < needed) throw TextError(fmt::format("too few fields in \"{}\"", line));
    return fields;
}

/// Counts are only compared for the log, but they are also counted on from, which must not overflow.
int ParseCount(std::string_view text) {
    constexpr int most_files = 1'000'000;
    return std::clamp(parse_int(text), 0, most_files);
}

/// A file's size, or nothing for a whole number that no file of this game has: below 0, or past the most that it may
/// have, which no download can pass and be kept. Throws for a text that is no whole number.
std::optional<int> ParseSize(std::string_view text) {
    if (!is_whole_number(text)) return parse_int(text);
    const auto size = try_parse_int(text);
    const bool possible = size && *size >= 0 && static_cast<std::uintmax_t>(*size) <= platform::files::most_file_bytes;
    return possible ? size : std::nullopt;
}

}  // namespace

VersionIndex VersionIndex::Parse(std::string_view text) {
    VersionIndex index;
    for (const std::string& line : Lines(text)) {
        if (line.starts_with(header_mark)) {
            index.ver = parse_int(line.substr(header_mark.size()));
        } else {
            const auto fields = Fields(line, "|", 3);
            index.groups.push_back({fields[0], fields[1], ParseCount(fields[2])});
        }
    }
    return index;
}

GroupList GroupList::Parse(std::string_view text, Form form) {
    const bool cached = form == Form::cached;
    GroupList list;
    for (const std::string& line : Lines(text)) {
        if (line.starts_with(header_mark)) {
            const auto numbers = Fields(line.substr(header_mark.size()), "|FileCount:", 2);
            list.ver = parse_int(numbers[0]);
            list.filecount = ParseCount(numbers[1]);
            continue;
        }
        const auto fields = cached ? Fields(line, "|", 4) : Fields(replace_all(line, "@", "|"), "|", 3);
        if (!platform::files::is_safe_name(fields[0])) {
            log::warning("(ver)unsafe file name ignored:{}", fields[0]);
            continue;
        }
        // One line that no file can match leaves the others to be fetched. The cached list is this game's own writing.
        const auto size = cached ? parse_int(fields[2]) : ParseSize(fields[2]);
        if (!size) {
            log::warning("(ver)file size out of range ignored:{} {}", fields[0], trim(fields[2]));
            continue;
        }
        // A listed file of no bytes is the empty one, hash or none. An empty hash and size are left to a file that no
        // list names, which may have any size.
        const bool empty_file = !cached && *size == 0 && fields[1].empty();
        list.files.push_back(
            {fields[0], empty_file ? ListHash("") : fields[1], *size, cached ? parse_int(fields[3]) : 0});
    }
    return list;
}

std::string ListHash(std::string_view bytes) {
    return platform::base64(platform::sha1(bytes));
}

}  // namespace game
