#include "platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>
#include <system_error>

#include "platform/disk.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

Path current_data_folder;

/// SQLite opens a database by a path of at most 504 bytes, and the saved game's is the folder's and "/prefs.db".
constexpr std::size_t most_data_folder_bytes = 495;

constexpr std::string_view draft_ending = ".draft";
/// The hexadecimal digits that make a draft's name unguessable.
constexpr std::size_t draft_tag_digits = 12;

/// Takes over a folder name that SDL allocated.
Path adopt_folder(char* name, std::string_view what) {
    if (!name) throw std::runtime_error(fmt::format("cannot find {}: {}", what, SDL_GetError()));
    const Path folder = Path(name).parent_path();  // SDL ends the name with a separator.
    SDL_free(name);
    return folder;
}

[[noreturn]] void fail_to_write(const Path& file) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

std::string_view kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

void check_status(const Path& file, const struct stat& status, std::uintmax_t most_bytes) {
    if (!S_ISREG(status.st_mode)) {
        throw Refused(
            fmt::format("{} is not a regular file but {}, and is not read", file.string(), kind_of(status.st_mode)));
    }
    if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) {
        throw Refused(fmt::format("{} is not read: it has {} bytes, and such a file has at most {}", file.string(),
                                  status.st_size, most_bytes));
    }
}

struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

void write_all(int descriptor, std::string_view bytes, const Path& file) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail_to_write(file);
        done += static_cast<std::size_t>(count);
    }
}

std::uint64_t unguessable_number() {
    static std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

/// Opens a new file beside `file` for its next bytes, and names it in `draft`. The name cannot be guessed, and whatever
/// stands at it already, such as a link planted there to turn the write to another file, is left alone.
int create_draft(const Path& file, Path& draft) {
    for (int tries = 0; tries < 100; ++tries) {
        const std::uint64_t tag = unguessable_number() & ((std::uint64_t{1} << 4 * draft_tag_digits) - 1);
        draft = fmt::format("{}.{:0{}x}{}", file.string(), tag, draft_tag_digits, draft_ending);
        const int number = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (number >= 0 || errno != EEXIST) return number;
    }
    return -1;
}

/// Writes the bytes to a new draft beside the file, then renames the draft: see `write`.
void write_through_draft(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    Path draft;
    const Descriptor opened{create_draft(file, draft)};
    if (opened.number < 0) fail_to_write(file);
    try {
        write_all(opened.number, bytes, file);
        if (::fsync(opened.number) != 0) fail_to_write(file);
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

/// "NAME.TAG.draft", where TAG is what `create_draft` makes, or the process id by which older versions named theirs.
bool is_draft_name(std::string_view name) {
    if (!name.ends_with(draft_ending)) return false;
    name.remove_suffix(draft_ending.size());
    const auto dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return false;
    const std::string_view tag = name.substr(dot + 1);
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_hex_digit = [&](char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); };
    return (!tag.empty() && std::ranges::all_of(tag, is_digit)) ||
           (tag.size() == draft_tag_digits && std::ranges::all_of(tag, is_hex_digit));
}

/// No room for the bytes, or for one more file: the disk is full, or the user's quota is.
bool is_want_of_room(const std::error_code& failure) {
    const std::error_condition condition = failure.default_error_condition();
    return condition.category() == std::generic_category() &&
           (condition.value() == ENOSPC || condition.value() == EDQUOT);
}

[[noreturn]] void refuse_long_folder(const Path& folder, std::size_t bytes) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: its path is too long ({} bytes; at most {})",
                                         folder.string(), bytes, most_data_folder_bytes));
}

/// The length of the folder's path once it is made, with its links followed.
std::size_t planned_length(const Path& folder) {
    std::error_code failure;
    const Path absolute = fs::absolute(folder, failure);
    if (failure) return 0;  // Making the folder names the fault.
    const Path planned = fs::weakly_canonical(absolute, failure);
    return (failure ? absolute : planned).native().size();
}

/// Makes the missing folders on the way to `folder` as the system's place for game data is made: for this user alone.
void make_private_folders(const Path& folder) {
    Path made;
    for (const Path& part : folder) {
        made /= part;
        // Any other failure is named by the first use of the folder.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace

void check_regular(const Path& file, std::uintmax_t most_bytes) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return;  // Missing, or beyond reach: reading it fails plainly.
    check_status(file, status, most_bytes);
}

const Path& data_folder() {
    if (current_data_folder.empty()) throw std::logic_error("no data folder has been set");
    return current_data_folder;
}

void set_data_folder(const Path& folder) {
    // Checked before the folder is made, so that nothing is left of one that cannot be used.
    if (const std::size_t bytes = planned_length(folder); bytes > most_data_folder_bytes)
        refuse_long_folder(folder, bytes);
    std::error_code failure;
    fs::create_directories(folder, failure);
    Path found;
    if (!failure) found = fs::canonical(folder, failure);
    if (failure) throw std::system_error(failure, "cannot use the data folder " + folder.string());
    if (found.native().size() > most_data_folder_bytes) refuse_long_folder(folder, found.native().size());
    current_data_folder = found;
}

Path default_data_folder() {
    // Only an absolute XDG_DATA_HOME counts, and SDL would take an empty or a relative one as it is: the save would be
    // kept in the root folder, or wherever the game was started from.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && !Path(data_home).is_absolute()) {
        const char* home = std::getenv("HOME");
        if (!home) throw std::runtime_error("cannot find a folder for saved games: HOME is not set");
        const Path folder = Path(home) / ".local/share/skerry";
        make_private_folders(folder);
        return folder;
    }
    return adopt_folder(SDL_GetPrefPath("", "skerry"), "a folder for saved games");
}

const std::vector<Path>& content_roots() {
    static const Path program_folder = adopt_folder(SDL_GetBasePath(), "the program's folder");
    static const std::vector<Path> roots{program_folder / "content", program_folder / "derived"};
    return roots;
}

std::optional<Path> find_content(std::string_view name) {
    if (!is_safe_name(name)) return std::nullopt;
    for (const Path& root : content_roots()) {
        std::error_code ignored;
        // What is there but is no folder is found, so that reading it says what is wrong with it.
        const fs::file_status status = fs::status(root / name, ignored);
        if (fs::exists(status) && !fs::is_directory(status)) return root / name;
    }
    return std::nullopt;
}

Path shipped_folder() {
    return content_roots().front() / "shipped";
}

std::optional<std::string> read(const Path& file, std::uintmax_t most_bytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer. What was opened is checked, not what the name was before.
    const Descriptor opened{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (opened.number < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(opened.number, &status) != 0) return std::nullopt;
    check_status(file, status, most_bytes);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(opened.number, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(count) > most_bytes) {
            throw Refused(
                fmt::format("{} is not read: it grew beyond {} bytes while it was read", file.string(), most_bytes));
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
}

void write(const Path& file, std::string_view bytes) {
    try {
        write_through_draft(file, bytes);
    } catch (const std::system_error& failure) {
        // The game's own files come before what can be fetched again, as the saved game does.
        if (!is_want_of_room(failure.code()) || !disk::make_room()) throw;
        write_through_draft(file, bytes);
    }
}

void remove_drafts(const Path& folder) {
    std::vector<Path> drafts;
    std::error_code failure;
    // Links to folders are not followed, so only what lies in this folder is removed. A link is removed itself.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        std::error_code ignored;
        const bool is_folder = entry->symlink_status(ignored).type() == fs::file_type::directory;
        if (!is_folder && is_draft_name(entry->path().filename().native())) drafts.push_back(entry->path());
    }
    for (const Path& draft : drafts) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
}

void append(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // A link planted at the name would turn the lines to the file that it points to, and a FIFO would wait for a
    // reader.
    const Descriptor opened{
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)};
    if (opened.number < 0) fail_to_write(file);
    write_all(opened.number, bytes, file);
}

bool is_safe_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != name.npos || name.find('\0') != name.npos) return false;
    const Path path(name);
    return std::none_of(path.begin(), path.end(), [](const Path& part) { return part == ".."; });
}

Path inside(const Path& folder, std::string_view name) {
    if (!is_safe_name(name)) throw std::invalid_argument(fmt::format("\"{}\" is not a safe file name", name));
    return folder / name;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "skerry-XXXXXX").string();
    if (!mkdtemp(name.data())) fail_to_write(name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace platform::files
