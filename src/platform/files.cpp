#include "platform/files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <system_error>

#include "platform/disk.h"
#include "platform/log.h"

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

/// Makes the folders on the way to `file`.
void make_folders_for(const Path& file) {
    std::error_code failure;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), failure);
    if (failure) fail_to_write(file, failure.default_error_condition().value());
}

/// A write that waits for the disk's next sync.
struct Waiting {
    std::string bytes;
    Told tell;
};

/// The writes that wait, by file.
std::map<Path, Waiting>& waiting() {
    static auto* instance = new std::map<Path, Waiting>;
    return *instance;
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

/// Whether the syncs of `file` tell of the data folder's disk, whose syncs wait their turn together (see
/// `disk::sync_due`): those on another disk, such as that of a folder mounted in the data folder, neither start nor end
/// the wait. Before there is a data folder, every sync counts.
bool syncs_on_data_disk(const Path& file) {
    return current_data_folder.empty() || !why_apart(file.parent_path(), current_data_folder, Use::written);
}

/// Writes the bytes to a new draft beside the file, then renames the draft: see `write`.
void write_through_draft(const Path& file, std::string_view bytes) {
    make_folders_for(file);
    Path draft;
    const Descriptor opened{create_draft(file, draft)};
    if (opened.number < 0) fail_to_write(file);
    try {
        write_all(opened.number, bytes, file);
        if (::fsync(opened.number) != 0) {
            const int reason = errno;
            if (syncs_on_data_disk(file)) disk::back_off_syncs();
            fail_to_write(file, reason);
        }
        if (syncs_on_data_disk(file)) disk::sync_now();
        if (::rename(draft.c_str(), file.c_str()) != 0) fail_to_write(file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

/// NAME, for a draft "NAME.TAG.draft", where TAG is what `create_draft` makes, or the process id by which older
/// versions named theirs.
std::optional<std::string_view> drafted_name(std::string_view name) {
    if (!name.ends_with(draft_ending)) return std::nullopt;
    name.remove_suffix(draft_ending.size());
    const auto dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return std::nullopt;
    const std::string_view tag = name.substr(dot + 1);
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_hex_digit = [&](char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); };
    const bool is_tag = (!tag.empty() && std::ranges::all_of(tag, is_digit)) ||
                        (tag.size() == draft_tag_digits && std::ranges::all_of(tag, is_hex_digit));
    return is_tag ? std::optional(name.substr(0, dot)) : std::nullopt;
}

/// Where a file lies: its disk, and the mount by which it is reached. A folder bound to a name from elsewhere on the
/// same disk keeps the disk's number, so only the mount tells it apart. Where the system does not tell the mount (Linux
/// before 5.8), the disk alone counts.
struct Place {
    dev_t disk = 0;
    std::optional<std::uint64_t> mount;
    bool operator==(const Place&) const = default;
};

/// The place of `name` in the folder `at`, links not followed, or of `at` itself for an empty name.
std::optional<Place> place_of(int at, const char* name, int flags = AT_SYMLINK_NOFOLLOW) {
    struct statx found {};
    if (::statx(at, name, flags | (*name ? 0 : AT_EMPTY_PATH), STATX_MNT_ID, &found) != 0) return std::nullopt;
    Place place{makedev(found.stx_dev_major, found.stx_dev_minor), std::nullopt};
    if (found.stx_mask & STATX_MNT_ID) place.mount = found.stx_mnt_id;
    return place;
}

void walk_within(int descriptor, const Path& folder, const Place& place, const std::function<void(const Entry&)>& visit,
                 Depth depth) {
    DIR* const listing = ::fdopendir(descriptor);
    if (!listing) {
        ::close(descriptor);
        return;
    }
    // Read whole before any is visited, so that removing what was visited cannot make the listing skip an entry.
    std::vector<std::string> names;
    while (const dirent* found = ::readdir(listing)) {
        const std::string_view name = found->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    for (const std::string& name : names) {
        struct stat status {};
        if (::fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            place_of(descriptor, name.c_str()) != place)
            continue;
        const Path path = folder / name;
        if (S_ISDIR(status.st_mode) && depth == Depth::all_within) {
            const int inner = ::openat(descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat opened {};
            // What was opened must be what was looked at: a folder swapped for another since, or mounted over, is not
            // entered.
            if (inner >= 0 && ::fstat(inner, &opened) == 0 && opened.st_dev == status.st_dev &&
                opened.st_ino == status.st_ino && place_of(inner, "") == place) {
                walk_within(inner, path, place, visit, depth);
            } else if (inner >= 0) {
                ::close(inner);
            }
        }
        visit(Entry(path, status, descriptor));
    }
    ::closedir(listing);
}

/// Whether the entry could be a draft that a write left: a write makes each one a new regular file with no other name.
/// A link, a FIFO or a second name of another file, whatever its name, is none of ours.
bool is_like_a_draft(const Entry& entry) {
    return S_ISREG(entry.status.st_mode) && entry.status.st_nlink == 1;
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
/// Folders that are there already keep their modes.
std::error_code make_private_folders(const Path& folder) {
    Path made;
    for (const Path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    std::error_code failure;
    if (!fs::is_directory(folder, failure) && !failure) failure = std::make_error_code(std::errc::not_a_directory);
    return failure;
}

/// What keeps `folder` from being made or used where the system gave `failure`, in plain words, and what to do: the
/// first part of the way that is no folder, or a link that leads nowhere, names it.
std::string plain_fault(const Path& folder, std::error_code failure) {
    Path way;
    for (const Path& part : folder) {
        if (part.empty()) continue;  // After a final separator.
        way /= part;
        const std::string named = way == folder ? "it" : way.string();
        struct stat status {};
        if (::stat(way.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) continue;
            return fmt::format("{} is {}, not a folder: choose a folder with --data", named,
                               S_ISREG(status.st_mode) ? "a file" : kind_of(status.st_mode));
        }
        const int reason = errno;
        if (reason == ELOOP) {
            return fmt::format("{} is a link that leads round in a loop: mend it, or choose another folder with --data",
                               named);
        }
        std::error_code unread;
        const Path target = fs::read_symlink(way, unread);
        if (reason == ENOENT && !unread) {
            return fmt::format(
                "{} is a link to {}, which is not there: make that folder, or choose another with --data", named,
                (way.parent_path() / target).lexically_normal().string());
        }
        break;
    }
    return failure.message();
}

/// This user's home: HOME, or where the password database has it when HOME is unset, empty or relative. A relative
/// home would keep the save wherever the game was started from.
Path home_folder() {
    const char* const variable = std::getenv("HOME");
    if (variable && Path(variable).is_absolute()) return variable;
    passwd entry{}, *found = nullptr;
    std::vector<char> strings(16 * 1024);
    while (::getpwuid_r(::getuid(), &entry, strings.data(), strings.size(), &found) == ERANGE &&
           strings.size() < 1024 * 1024)
        strings.resize(strings.size() * 2);
    if (found && found->pw_dir && Path(found->pw_dir).is_absolute()) return found->pw_dir;
    throw std::runtime_error(fmt::format(
        "cannot find a folder for saved games: HOME is {}, and the password database has no home folder for this "
        "user; set HOME to an absolute path, or choose a folder with --data",
        variable ? fmt::format("\"{}\"", variable) : "not set"));
}

}  // namespace

void fail_to_write(const Path& file, int reason) {
    throw disk::FileFailure(fmt::format("cannot write {}: {}", file.string(), std::strerror(reason)), reason);
}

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
    std::error_code failure = make_private_folders(folder);
    Path found;
    if (!failure) found = fs::canonical(folder, failure);
    // A folder on the way that cannot be entered, or written where the folder is to be made, keeps the game out alike.
    if (failure == std::errc::permission_denied || failure == std::errc::read_only_file_system)
        throw std::runtime_error(unusable_data_folder(folder, failure.value()));
    if (failure) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), plain_fault(folder, failure)));
    }
    if (found.native().size() > most_data_folder_bytes) refuse_long_folder(folder, found.native().size());
    // Checked before anything in it is read, so that a folder that cannot be read or entered is refused as one that
    // cannot be written is; and by the effective user, by whom its files are opened.
    if (!can_access(found, R_OK | W_OK | X_OK)) throw std::runtime_error(unusable_data_folder(found, errno));
    current_data_folder = found;
}

bool can_access(const Path& file, int mode) {
    return ::faccessat(AT_FDCWD, file.c_str(), mode, AT_EACCESS) == 0;
}

std::string unusable_data_folder(const Path& folder, int error) {
    return fmt::format("cannot use the data folder {}: {}. The game must be able to read and write there",
                       folder.string(), std::strerror(error));
}

Path default_data_folder() {
    // Only an absolute XDG_DATA_HOME counts: an empty or a relative one, or such a HOME, would keep the save in the
    // root folder, or wherever the game was started from.
    const char* const data_home = std::getenv("XDG_DATA_HOME");
    // Made by `set_data_folder`, which first checks that its path is not too long.
    return data_home && Path(data_home).is_absolute() ? Path(data_home) / "skerry"
                                                      : home_folder() / ".local/share/skerry";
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
    if (const auto found = waiting().find(file); found != waiting().end()) return found->second.bytes;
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
    waiting().erase(file);  // Older bytes that waited would undo these.
    // The game's own files come before what can be fetched again, as the saved game does. The room is wanted where the
    // draft is written, beside the file: a link at its name is replaced, not followed.
    disk::with_room(file.parent_path(), file.string(), [&] { write_through_draft(file, bytes); });
}

bool write_in_turn(const Path& file, std::string_view bytes, Told tell) {
    if (!disk::sync_due()) {
        waiting().insert_or_assign(file, Waiting{std::string(bytes), std::move(tell)});
        return false;
    }
    try {
        write(file, bytes);
    } catch (...) {
        // Only a failed sync makes the next wait: the bytes wait with it, as they would have had it failed before.
        if (!disk::sync_due()) waiting().insert_or_assign(file, Waiting{std::string(bytes), std::move(tell)});
        throw;
    }
    return true;
}

bool is_waiting(const Path& file) {
    return waiting().contains(file);
}

void write_waiting() {
    for (auto& [file, waited] : std::exchange(waiting(), {})) {
        try {
            write(file, waited.bytes);
        } catch (const std::exception& failure) {
            if (waited.tell)
                waited.tell(&failure);
            else
                log::warning("{}", failure.what());
            continue;
        }
        if (waited.tell) waited.tell(nullptr);
    }
}

void remove_drafts(const Path& folder) {
    // A draft lies beside the file that it was written for, and is named after it.
    std::map<Path, std::set<std::string, std::less<>>> written;
    for (const std::string_view name : own::written) {
        const Path file = folder / name;
        written[file.parent_path()].insert(file.filename().native());
    }
    for (const auto& [within, names] : written) {
        // Named again for the lambda, which clang 14 does not let capture a structured binding.
        const auto remove_draft = [&names = names](const Entry& entry) {
            const Path name = entry.path.filename();  // Kept while `drafted` looks into it.
            const auto drafted = drafted_name(name.native());
            if (is_like_a_draft(entry) && drafted && names.contains(*drafted)) entry.remove();
        };
        // A folder mounted at the name of one of ours, such as `analytics`, is the player's.
        walk(within, remove_draft, Depth::this_folder, folder);
    }
    // Each file in the cache is written through a draft, and only where the save lies is the cache the game's own.
    walk(
        folder / own::cache,
        [](const Entry& entry) {
            if (is_like_a_draft(entry) && drafted_name(entry.path.filename().native())) entry.remove();
        },
        Depth::all_within, folder);
}

bool Entry::remove() const {
    return ::unlinkat(folder_, path.filename().c_str(), is_folder() ? AT_REMOVEDIR : 0) == 0;
}

void walk(const Path& folder, const std::function<void(const Entry&)>& visit, Depth depth, const Path& on_mount_of) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return;
    // What was opened is checked, so that nothing mounted at the name since a caller looked at it is walked.
    const auto place = place_of(descriptor, "");
    if (!place || (!on_mount_of.empty() && place_of(AT_FDCWD, on_mount_of.c_str(), 0) != place)) {
        ::close(descriptor);
        return;
    }
    walk_within(descriptor, folder, *place, visit, depth);
}

std::optional<std::string_view> why_apart(const Path& folder, const Path& base, Use use) {
    constexpr std::string_view other_disk = "it is on another disk than the saved game";
    const auto wanted = place_of(AT_FDCWD, base.c_str(), 0);
    if (use == Use::written) {
        Path nearest = folder;
        auto place = place_of(AT_FDCWD, nearest.empty() ? "." : nearest.c_str(), 0);
        while (!place && errno == ENOENT && !nearest.empty() && nearest != nearest.parent_path()) {
            nearest = nearest.parent_path();
            place = place_of(AT_FDCWD, nearest.empty() ? "." : nearest.c_str(), 0);
        }
        return place && wanted && place->disk != wanted->disk ? std::optional(other_disk) : std::nullopt;
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return std::nullopt;  // Missing: it holds nothing.
    if (S_ISLNK(status.st_mode)) return "it is a link, which is not followed";
    if (!S_ISDIR(status.st_mode)) return "it is no folder";
    const auto place = place_of(AT_FDCWD, folder.c_str());
    if (!place || !wanted || place->disk != wanted->disk) return other_disk;
    if (place != wanted) return "it is another folder mounted there";
    return std::nullopt;
}

void append(const Path& file, std::string_view bytes) {
    make_folders_for(file);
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
