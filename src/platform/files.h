/// Where the game's files are, and safe ways to read and write them. Bytes travel as `std::string`.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::files {

using Path = std::filesystem::path;

/// The writable folder of this player: saved values, caches and logs. Throws until it has been set.
const Path& data_folder();
/// Creates the folder when it is missing, for this user alone; throws when it cannot, when the game cannot read, enter
/// and write it, or when its path is too long for the saved game.
void set_data_folder(const Path& folder);
/// As `access`, but judged by the effective user, by whom the game opens its files: whether the file or folder may be
/// used so (R_OK, W_OK, X_OK, or F_OK for being there). Sets errno when not.
bool can_access(const Path& file, int mode);
/// The refusal of a data folder that the game cannot read, enter or write, for the system's error number.
std::string unusable_data_folder(const Path& folder, int error);
/// The system's place for this user's game data: `skerry` in XDG_DATA_HOME when that is an absolute path, else in
/// ~/.local/share. The home is HOME when that is an absolute path, else the one that the password database names;
/// throws when there is none.
Path default_data_folder();

/// The files that the game writes in its data folder through `write`, by their names there, and its cache. Only these
/// are the game's own: the folder may be one of the player's, with other files of theirs beside them.
namespace own {
inline constexpr std::string_view save = "prefs.db";
inline constexpr std::string_view good_copy = "prefs.good.db";
inline constexpr std::string_view notifications = "notifications.json";
inline constexpr std::string_view analytics_identity = "analytics/identity.json";
inline constexpr std::string_view analytics_first_events = "analytics/first_events.json";
inline constexpr std::string_view analytics_profile = "analytics/profile.json";
inline constexpr std::array written{
    save, good_copy, notifications, analytics_identity, analytics_first_events, analytics_profile};
/// The folder of downloads. Only the game writes there, so all that it holds is the game's own.
inline constexpr std::string_view cache = "vercache";
}  // namespace own

/// The read-only folders beside the program: `content`, and `derived` for what the build makes from it.
const std::vector<Path>& content_roots();
/// The file of that name under the first root that has it.
std::optional<Path> find_content(std::string_view name);
/// Files that ship with the game and are read by URL, not through the resource store: content/shipped.
Path shipped_folder();

/// A file that reading would block on or take memory without bound for: one that is not a regular file once links are
/// followed (a FIFO, a device, a folder), or one far larger than it could really be. The message names the file and
/// why.
struct Refused : std::runtime_error {
    using runtime_error::runtime_error;
};

/// More than any file that the game ships, saves or downloads.
inline constexpr std::uintmax_t most_file_bytes = std::uintmax_t{512} << 20;
/// More than any text that the game reads whole: settings and other JSON, tables, version lists, notes.
inline constexpr std::uintmax_t most_text_bytes = std::uintmax_t{16} << 20;

/// Throws `Refused` unless the file is missing or a regular file of at most `most_bytes`. Never blocks.
void check_regular(const Path& file, std::uintmax_t most_bytes = most_file_bytes);

/// The whole file, or nothing when it is missing or unreadable. Throws `Refused` rather than block or read more than
/// `most_bytes`.
std::optional<std::string> read(const Path& file, std::uintmax_t most_bytes = most_file_bytes);
/// Throws `disk::FileFailure`, "cannot write FILE: REASON", with the system's reason in plain words and its number
/// kept for `disk::is_want_of_room`.
[[noreturn]] void fail_to_write(const Path& file, int reason = errno);
/// Replaces the file in one move, creating its folders: a reader or a crash never sees half of it. The bytes go to a
/// new "NAME.TAG.draft" beside it first, whose name cannot be guessed. A write that fails for want of room is tried
/// once more when room could be made, unless it is part of a larger write that is (see `platform::disk::with_room`).
/// Throws `disk::FileFailure`, "cannot write FILE: REASON", on failure.
void write(const Path& file, std::string_view bytes);
/// How a write that waited went once `write_waiting` tried it: nothing for one that went through, else its failure.
using Told = std::function<void(const std::exception* failure)>;
/// As `write`, but the write waits its turn while syncs on the disk do, after one failed (see `disk::sync_due`), as do
/// the bytes of a write whose sync fails: `read` gives them meanwhile, and the next write of the file, or
/// `write_waiting`, writes them, which tells `tell` how that went. Returns whether the file was written. Throws as
/// `write` does.
bool write_in_turn(const Path& file, std::string_view bytes, Told tell = {});
/// Whether bytes of the file wait to be written.
bool is_waiting(const Path& file);
/// Writes every file whose bytes wait, whatever the disk's turn, as the quit does, and tells each one's writer how it
/// went. A failure whose writer takes no word is logged as a warning.
void write_waiting();
/// Removes the drafts that writes cut short by a crash or a kill left in the data folder `folder`: those of the files
/// in `own::written`, beside them, and those in the cache. Only for a folder that no other process writes to.
void remove_drafts(const Path& folder);
/// Adds to the end of the file, creating it and its folders. Throws on failure, and where a link stands at the name
/// or a FIFO that would wait for a reader: it never writes to another file, and never blocks. Failures are thrown as
/// `write` throws them.
void append(const Path& file, std::string_view bytes);

/// What `walk` found: its path, and its status with links not followed (`lstat`).
class Entry {
public:
    Entry(Path path, const struct stat& status, int folder) : path(std::move(path)), status(status), folder_(folder) {}

    bool is_folder() const { return S_ISDIR(status.st_mode); }
    /// Removes it, a folder only when it is empty. Its name is taken within the folder that was walked into, so nothing
    /// is removed through a link that has come to stand on the way since. Only while it is visited.
    bool remove() const;

    Path path;
    struct stat status;

private:
    int folder_;  ///< Open while the entry is visited.
};
/// How far `walk` goes: through the folder alone, or through the folders within it too.
enum class Depth { this_folder, all_within };
/// Visits everything within `folder`, each folder after what it holds, so that it is empty by its turn. It never
/// follows a link, not even at `folder` itself, and stays on the mount of `folder`: what lies on another, such as a
/// folder mounted within or bound there from elsewhere on the same disk, is neither visited nor entered. With
/// `on_mount_of`, nothing is visited unless `folder` lies on the mount of that folder too. What cannot be read is
/// passed over.
void walk(const Path& folder, const std::function<void(const Entry&)>& visit, Depth depth = Depth::all_within,
          const Path& on_mount_of = {});
/// What the game does in a folder whose room it judges against the saved game's.
enum class Use {
    written,  ///< Files are written there, links followed.
    emptied,  ///< All that it holds is removed, no link followed.
};
/// Why `folder` is not with the saved game's folder `base`, so that its room is none of the save's. Files written there
/// land on the disk of the folder that it leads to, or of the nearest folder above it that exists: only another disk
/// counts, and one that the system cannot tell counts as the save's. A folder emptied must besides be no link, a
/// folder, and on the mount of `base`, or removing what it holds would make no room there or remove what is not the
/// game's own: it is a link, no folder, on another disk, or another folder mounted there. Nothing when it lies with
/// `base`, or, to be emptied, is missing.
std::optional<std::string_view> why_apart(const Path& folder, const Path& base, Use use = Use::emptied);

/// Whether a name from outside, such as "group/a.txt", stays within whichever folder it is joined to.
bool is_safe_name(std::string_view name);
/// `folder / name`; throws unless the name is safe.
Path inside(const Path& folder, std::string_view name);

/// A new empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace platform::files
