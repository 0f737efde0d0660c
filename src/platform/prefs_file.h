/// The files behind the preference store: the SQLite database, its last good copy, and the lock on their folder.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/prefs.h"

namespace platform::prefs {

using Keys = std::set<std::string, std::less<>>;

/// More than a save could ever hold; a larger file, or its log, is refused before it is read.
inline constexpr std::uintmax_t most_save_bytes = std::uintmax_t{64} << 20;

class File {
public:
    /// Locks the folder; throws when another process has it, or when the folder cannot be written.
    explicit File(const files::Path& folder);
    ~File();

    /// Opens the database and returns what it holds, recovering from damage on the way. Throws unless a write to it
    /// has been seen to go through, and when a read of the file, its log or its last good copy fails. Called again, as
    /// once room was made for it, it goes on from what it had set aside.
    Values load();

    /// Stores these keys as they stand in `values`, deleting those that it lacks, in one transaction. Throws on
    /// failure. While the disk has not confirmed earlier writes, it first tries the sync again, and throws when that
    /// fails; between tries, a few seconds apart, it stores nothing and returns false. When `closing`, it stores them
    /// even then, and the sync that follows tells whether they reached the disk.
    bool write(const Keys& keys, const Values& values, bool closing = false);

    /// Waits until every write is on the disk. Throws when the disk does not confirm them. While syncs on the disk wait
    /// their turn (see `disk::sync_due`), it returns false and the writes wait for the next try, unless `closing`.
    bool sync(bool closing = false);
    /// Whether the last sync saw the disk confirm the log that holds every write, even if it failed after that, in
    /// copying the log into the database. The next start copies it then. Not once a sync of the log has failed, nor for
    /// a log found at the start, until the database holds what the log held then.
    bool log_synced() const;
    /// Replaces the last good copy. It is made from memory, so damage to the database cannot spread to it. `in_turn`,
    /// it waits while syncs do (see `files::write_in_turn`). Returns whether the copy holds the values.
    bool write_copy(const Values& values, bool in_turn = true) const;

    /// Where the store's files are written: the folder of the file that `prefs.db` leads to, beside which SQLite keeps
    /// its log. Room for them is made on that disk.
    files::Path folder() const { return store_file().parent_path(); }

private:
    class Lock;
    class Database;

    /// The file that SQLite opens for `prefs.db`, with links followed.
    files::Path store_file() const;
    void check_files() const;
    void repair_logs() const;
    /// The last good copy, or nothing when there is none. Throws when it is there but cannot be read.
    std::optional<std::string> read_copy() const;
    /// Opens the database, whose bytes came from `source`. Returns what is wrong with them, or nothing once it is open.
    std::optional<std::string> try_load(const files::Path& source, Values& values);
    /// Renames the database and its logs to the next free damaged name and returns that, or nothing if there was none.
    std::optional<std::string> set_aside() const;
    /// The values of the open database, once what `load` did to open it has been told.
    Values opened(Values values) const;

    files::Path path_, copy_path_;
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<Database> database_;
    // What `load` has done so far, for a run of it that comes again once room was made.
    enum class Holds { saved_game, copy, new_game };
    Holds holds_ = Holds::saved_game;  ///< What the database file holds, as `load` wrote it.
    std::vector<std::string> kept_;    ///< The damaged files, by the names that they were set aside as.
    bool copy_damaged_ = false;
};

}  // namespace platform::prefs
