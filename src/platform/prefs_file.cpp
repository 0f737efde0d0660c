#include "platform/prefs_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "platform/disk.h"
#include "platform/log.h"

namespace platform::prefs {
namespace {

namespace fs = std::filesystem;

/// The database itself, and the files that SQLite keeps beside it.
constexpr const char* file_endings[] = {"-wal", "-shm", "-journal", ""};

/// The file's contents are wrong, as opposed to the disk being full or forbidden.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

std::string text_column(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value value_column(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL.
        default: return text_column(row, column);
    }
}

int bind_text(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bind_value(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    return bind_text(statement, index, std::get<std::string>(value));
}

/// SQLite checks the structure of its pages, but not the bytes of a key or a value. Never 0, which marks a file from
/// before there was a checksum.
std::int32_t checksum_of(const Values& values) {
    std::uint32_t sum = 2166136261u;  // FNV-1a.
    const auto add_number = [&sum](std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) sum = (sum ^ ((number >> shift) & 0xff)) * 16777619u;
    };
    const auto add_text = [&](std::string_view text) {
        add_number(text.size());
        for (const unsigned char byte : text) sum = (sum ^ byte) * 16777619u;
    };
    for (const auto& [key, value] : values) {
        add_text(key);
        add_number(value.index());
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            add_number(*whole);
        } else if (const auto* real = std::get_if<float>(&value)) {
            // The file keeps neither the bits of a NaN nor, for certain, the sign of a zero.
            add_number(std::isnan(*real) ? 1 : *real == 0 ? 0 : std::bit_cast<std::uint32_t>(*real));
        } else {
            add_text(std::get<std::string>(value));
        }
    }
    return sum == 0 ? 1 : static_cast<std::int32_t>(sum);
}

/// What the effective user, by whom SQLite opens the file, lacks to use it, as the words that say so and what to do.
struct Lacking {
    std::string_view state, fix;
    bool read_only_disk = false;  ///< No mode would let it be written.
};

std::optional<Lacking> lacking_rights(const std::string& file) {
    const bool read = files::can_access(file, R_OK), write = files::can_access(file, W_OK);
    if (read && write) return std::nullopt;
    if (!write && errno == EROFS) {
        return Lacking{"is on a read-only file system",
                       "mount that file system for writing, or move the file to one that can be written", true};
    }
    if (!read && !write) return Lacking{"can be neither read nor written", "allow reading and writing it"};
    return read ? Lacking{"is read-only", "allow writing to it"} : Lacking{"cannot be read", "allow reading it"};
}

/// The system's reason why a file in the folder of `file` could not be removed or renamed, and what to do where that is
/// clear.
std::string fault_in_folder_of(const std::string& file, std::error_code failure) {
    if (failure != std::errc::permission_denied) return failure.message();
    return fmt::format("{}: allow writing to {}", failure.message(), fs::path(file).parent_path().string());
}

/// Whether a file of the saved game is there, links followed. Throws in plain words where the system cannot tell.
bool is_there(const std::string& file) {
    std::error_code failure;
    const bool there = fs::exists(file, failure);
    if (failure) {
        throw std::runtime_error(
            fmt::format("cannot open the saved game: {} cannot be looked at: {}", file, failure.message()));
    }
    return there;
}

}  // namespace

/// A lock on the folder itself, which no file that is deleted or replaced in it can undo. The system drops it with the
/// process, however that ends.
class File::Lock {
public:
    explicit Lock(const files::Path& folder) : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) fail("another copy of the game is already running on " + folder.string());
            refuse(folder);
        }
        // Without this the first save would fail, in the middle of play.
        if (!files::can_access(folder, W_OK | X_OK)) refuse(folder);
    }
    ~Lock() { ::close(descriptor_); }

private:
    [[noreturn]] void refuse(const files::Path& folder) { fail(files::unusable_data_folder(folder, errno)); }

    [[noreturn]] void fail(const std::string& message) {
        if (descriptor_ >= 0) ::close(descriptor_);
        throw std::runtime_error(message);
    }

    int descriptor_;
};

class File::Database {
public:
    /// Messages name `label`: where the bytes came from, which may not be the file that holds them now.
    explicit Database(const std::string& name, const std::string& label = {}) : label_(label.empty() ? name : label) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(name.c_str(), &opened);
        connection_.reset(opened);
        check(result);
    }

    static std::string image_of(const Values& values) {
        Database memory(":memory:");
        memory.run("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Keys keys;
        for (const auto& entry : values) keys.insert(entry.first);
        memory.write(keys, values);

        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(memory.connection_.get(), "main", &size, 0);
        if (!bytes) throw std::bad_alloc();
        std::string image(reinterpret_cast<const char*>(bytes), size);
        sqlite3_free(bytes);
        return image;
    }

    Values read_checked() {
        // Closing must leave a damaged file just as it was found.
        keep_log_on_close(true);
        if (first_text("PRAGMA integrity_check(1)") != "ok") {
            throw Damaged(label_ + ": it fails its check");
        }
        if (first_text("SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')") != "2") {
            throw Damaged(label_ + ": it holds no saved values");
        }
        Values values;
        const Statement rows = prepare("SELECT key, value FROM prefs");
        while (step(rows)) values[text_column(rows.get(), 0)] = value_column(rows.get(), 1);
        const std::string checksum = first_text("PRAGMA user_version");
        if (checksum != "0" && checksum != std::to_string(checksum_of(values))) {
            throw Damaged(label_ + ": its values do not match their checksum");
        }
        if (sqlite3_db_readonly(connection_.get(), "main")) throw Damaged(label_ + ": its header forbids writing");
        keep_log_on_close(false);
        return values;
    }

    /// A commit then appends to a log and need not wait for the disk, so it fits in a frame. Only a checkpoint waits
    /// for the disk, and SQLite's own would drop its errors, so this one runs them instead.
    void use_write_ahead_log() {
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        sqlite3_wal_hook(connection_.get(), count_log_pages, this);
    }

    /// The system's reason when a call on the file or its log failed, as a read of a failing disk does, else 0. SQLite
    /// reports a read that fails with EIO as damage to the file: a statement fails with SQLITE_CORRUPT, and
    /// integrity_check names the page that it could not get ("error code=8458"). The file keeps the reason.
    int system_failure() const {
        sqlite3_file* files[2] = {};
        sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &files[0]);
        sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &files[1]);
        for (sqlite3_file* file : files) {
            int reason = 0;
            if (file && file->pMethods) file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &reason);
            if (reason != 0) return reason;
        }
        return 0;
    }

    bool write(const Keys& keys, const Values& values, bool closing = false) {
        // While the disk does not confirm what the log holds, nothing is added to it: the values wait in memory, as
        // they do while the disk is full. The last write adds to it all the same, and the disk may keep it yet; the
        // checkpoint that follows it tells.
        if (unsynced_ && !closing && !checkpoint()) return false;
        run("BEGIN IMMEDIATE");
        try {
            write_rows(keys, values);
            run(fmt::format("PRAGMA user_version = {}; COMMIT", checksum_of(values)).c_str());
        } catch (...) {
            // A commit syncs the log only as it starts it anew, once a checkpoint has copied all of it. That sync
            // waits for the disk as a checkpoint's does, and is tried again as one.
            if (sqlite3_extended_errcode(connection_.get()) == SQLITE_IOERR_FSYNC) wait_for_check();
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // A store that closes checkpoints next anyway.
        if (!closing && log_pages_ >= checkpoint_pages) checkpoint();
        return true;
    }

    /// Syncs the log and copies it into the file. Throws unless the disk has confirmed every commit. While syncs on
    /// the disk wait their turn, after one of any file failed, it tries nothing and returns false, and commits wait
    /// for the next check; unless `closing`, when it is tried all the same.
    bool checkpoint(bool closing = false) {
        if (!closing && !disk::sync_due()) {
            unsynced_ = true;
            return false;
        }
        const bool retried = std::exchange(unsynced_, true);
        const bool syncs = log_pages_ > 0 || retried;
        log_synced_ = false;
        try {
            // SQLite's checkpoint syncs the log first as well, but its error would not tell which step failed. A log
            // that holds nothing since the last checkpoint needs no sync, unless the last check failed or was put off.
            if (syncs) sync_log();
            log_synced_ = !log_sync_failed_;
            check(sqlite3_wal_checkpoint_v2(connection_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
        } catch (const std::exception&) {
            wait_for_check();
            throw;
        }
        // The file holds what the log held, and its disk confirmed it.
        log_sync_failed_ = false;
        unsynced_ = false;
        log_pages_ = 0;
        if (syncs) disk::sync_now();
        return true;
    }

    /// A log found at the start may lack what the run before failed to sync, until a check copies all of it.
    void found_log() { log_sync_failed_ = true; }

    /// See `File::log_synced`: the system may drop the writes that it could not make, and a later sync that goes
    /// through does not show them on the disk.
    bool log_synced() const { return log_synced_; }

private:
    /// SQLite's own default, which keeps the log to a few MiB.
    static constexpr int checkpoint_pages = 1000;

    /// After a failed check, of a sync or of the copy, or a commit's sync that failed: commits wait for the next
    /// check, which a commit tries when the disk's next sync is due (see `disk::sync_due`).
    void wait_for_check() {
        unsynced_ = true;
        disk::back_off_syncs();
    }

    void sync_log() {
        sqlite3_file* log = nullptr;
        sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
        if (!log || !log->pMethods) return;  // Never opened, so it holds no commit.
        const int result = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
        const int system_error = errno;
        if (result == SQLITE_OK) return;
        // A log that holds no commit yet is written anew by the next, header and all.
        if (log_pages_ > 0) log_sync_failed_ = true;
        fail(result & 0xff, result, sqlite3_errstr(result), system_error);
    }

    static int count_log_pages(void* database, sqlite3*, const char*, int pages) {
        static_cast<Database*>(database)->log_pages_ = pages;
        return SQLITE_OK;
    }

    void write_rows(const Keys& keys, const Values& values) {
        // Named columns, and a row that is updated rather than replaced, keep what a newer version adds to the table.
        const Statement store = prepare(
            "INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        const Statement erase = prepare("DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const Statement& statement = found == values.end() ? erase : store;
            check(bind_text(statement.get(), 1, key));
            if (found != values.end()) check(bind_value(statement.get(), 2, found->second));
            step(statement);
            sqlite3_reset(statement.get());
        }
    }

    void keep_log_on_close(bool keep) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// Whether there is a row to read.
    bool step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
        return result == SQLITE_ROW;
    }

    std::string first_text(const char* sql) {
        const Statement statement = prepare(sql);
        return step(statement) ? text_column(statement.get(), 0) : std::string();
    }

    void check(int result) const {
        if (result == SQLITE_OK) return;
        // SQLite gives up at the system call that failed, so that call set errno last. It keeps the number itself only
        // for some calls, and not for a write inside a statement.
        const int system_error = errno;
        fail(result, sqlite3_extended_errcode(connection_.get()), sqlite3_errmsg(connection_.get()), system_error);
    }

    /// `result` is the primary code of the error, and `extended` the full one.
    [[noreturn]] void fail(int result, int extended, const char* error, int system_error) const {
        std::string message = fmt::format("{}: {}", label_, error);
        // Our statements are fixed, so a plain error means that the file's format or schema is not ours.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
        // The system's reason tells a failing disk or a read-only filesystem from a full one. A short read is no
        // system error.
        int reason = result == SQLITE_FULL ? ENOSPC : 0;
        if (result == SQLITE_IOERR && system_error != 0 && extended != SQLITE_IOERR_SHORT_READ) {
            reason = system_error;
            message += fmt::format(": {}", std::strerror(system_error));
            if (disk::is_no_room(system_error)) message += " (is the disk full?)";
        }
        if (result == SQLITE_READONLY) message += " (the data folder and every file in it must be writable)";
        throw disk::FileFailure(message, reason);
    }

    std::string label_;
    std::unique_ptr<sqlite3, Close> connection_;
    int log_pages_ = 0;
    /// Set while a check is under way, and once one failed or was put off, until one goes through: commits since the
    /// last that did may not be on the disk, and the next ones wait for a check.
    bool unsynced_ = false;
    bool log_synced_ = false;
    /// A sync of the log failed, or the log was found at the start, since the file last took all of it.
    bool log_sync_failed_ = false;
};

File::File(const files::Path& folder)
    : path_(folder / files::own::save),
      copy_path_(folder / files::own::good_copy),
      lock_(std::make_unique<Lock>(folder)) {
    // Drafts that are left now were cut short by a crash or a kill: the lock shows that no other copy is writing.
    files::remove_drafts(folder);
}

File::~File() = default;

Values File::load() {
    try {
        check_files();
        repair_logs();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("cannot open the saved game: {}", failure.what()));
    }
    // Run again once room was made, it goes on from what the last run did: what was set aside stays so, and a damaged
    // copy is not tried again.
    Values values;
    if (fs::exists(path_)) {
        const auto damage = try_load(path_, values);
        if (!damage) return opened(std::move(values));
        log::warning("The saved game is damaged: {}", *damage);
    }
    // Read before anything is set aside, so that a copy that cannot be read leaves the folder as it was.
    const auto copy = copy_damaged_ ? std::nullopt : read_copy();
    // Also when the database is missing: a log left behind would be replayed onto the wrong file.
    if (auto name = set_aside()) {
        log::warning("{} was set aside as {}", path_.string(), *name);
        kept_.push_back(std::move(*name));
    }
    if (copy) {
        files::write(path_, *copy);
        holds_ = Holds::copy;
        const auto damage = try_load(copy_path_, values);
        if (!damage) return opened(std::move(values));
        log::warning("The last good copy of the saved game is damaged: {}", *damage);
        copy_damaged_ = true;
        kept_.push_back(set_aside().value());
    }
    files::write(path_, Database::image_of({}));
    holds_ = Holds::new_game;
    if (try_load(path_, values)) throw std::runtime_error("cannot create " + path_.string());
    return opened(std::move(values));
}

Values File::opened(Values values) const {
    if (holds_ == Holds::copy) log::warning("Going on from the last good copy of the saved game");
    if (holds_ == Holds::new_game && !kept_.empty()) {
        log::warning("{}, so a new game begins. The damaged {} kept as {}",
                     copy_damaged_ && kept_.size() > 1 ? "Both the saved game and its last good copy are damaged"
                                                       : "No saved game could be read",
                     kept_.size() > 1 ? "files were" : "file was", fmt::join(kept_, " and "));
    }
    return values;
}

std::optional<std::string> File::read_copy() const {
    auto copy = files::read(copy_path_, most_save_bytes);
    if (copy) return copy;
    const int reason = errno;  // Reading gives up at the call that failed.
    // A copy that is there but fails to read, as on a disk that is going bad, is no missing copy: a new game would be
    // written over it.
    if (!files::can_access(copy_path_, F_OK) && errno == ENOENT) return std::nullopt;
    // It is replaced, not written to, so only reading it counts.
    const std::string fault = files::can_access(copy_path_, R_OK) ? std::strerror(reason) : "allow reading it";
    throw std::runtime_error(
        fmt::format("cannot open the saved game: {} cannot be read: {}", copy_path_.string(), fault));
}

files::Path File::store_file() const {
    std::error_code missing;
    const files::Path found = fs::canonical(path_, missing);
    return missing ? path_ : found;
}

void File::check_files() const {
    // The file by its own name, and its logs where SQLite keeps them.
    const std::string store = store_file();
    for (const char* ending : file_endings) {
        files::check_regular(*ending ? store + ending : path_.string(), most_save_bytes);
    }
    files::check_regular(copy_path_, most_save_bytes);
}

void File::repair_logs() const {
    // The lock shows that no copy of the game has them open. The shared-memory index is rebuilt from the log, and an
    // empty log holds nothing, so either may go. Left read-only, say by a start that was refused, or unreadable, they
    // would make every write fail. On a read-only file system they cannot go, and the file beside them is refused.
    for (const std::string ending : {"-shm", "-wal"}) {
        const std::string log = store_file().string() + ending;
        const auto lacking = lacking_rights(log);
        if (!lacking || lacking->read_only_disk || !files::can_access(log, F_OK)) continue;
        // A size that cannot be read is no empty log either.
        std::error_code failure;
        if (ending == "-wal" && fs::file_size(log, failure) != 0) {
            throw std::runtime_error(
                failure ? fmt::format("{} cannot be looked at: {}", log, failure.message())
                        : fmt::format("{} {} and holds the latest progress: {}", log, lacking->state, lacking->fix));
        }
        // Only a file of the game's own is removed: a link or a second name may lead to one of the player's. Rights
        // given to that file would not help: SQLite opens no index through a link, and would write one over the file
        // behind a second name.
        struct stat status {};
        if (::lstat(log.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_nlink != 1)) {
            throw std::runtime_error(fmt::format(
                "{} {}, and is not made anew, as it is {}: remove it, which leaves the file that it leads to", log,
                lacking->state, S_ISLNK(status.st_mode) ? "a link" : "another name of a file"));
        }
        if (!fs::remove(log, failure) && failure) {
            throw std::runtime_error(fmt::format("{} {}, and cannot be removed to be made anew: {}", log,
                                                 lacking->state, fault_in_folder_of(log, failure)));
        }
        log::info("{} was removed: it {}", log, lacking->state);
    }
}

std::optional<std::string> File::try_load(const files::Path& source, Values& values) {
    // SQLite would take an empty file for a new database and delete its log.
    if (fs::is_empty(path_)) return source.string() + ": it is empty";
    // SQLite follows a link at the name, and keeps the logs beside the file that it leads to.
    const files::Path store = store_file();
    const std::string wal = store.string() + "-wal", shm = store.string() + "-shm";
    const bool had_wal = fs::exists(wal), had_shm = fs::exists(shm);
    std::unique_ptr<Database> database;
    bool damaged = false;
    std::string failure;
    int system_reason = 0;  // Kept for the decision to make room.
    try {
        // Checked first: SQLite would open it for reading and leave read-only logs beside it, or name no file.
        if (const auto lacking = lacking_rights(store)) {
            throw std::runtime_error(fmt::format("{} {}: {}", store.string(), lacking->state, lacking->fix));
        }
        database = std::make_unique<Database>(path_.string(), source.string());
        Values read = database->read_checked();
        database->use_write_ahead_log();
        std::error_code no_log;
        if (had_wal && fs::file_size(wal, no_log) > 0 && !no_log) database->found_log();
        // Play on a store that cannot be written would lose every step, so one write must be seen to go through. It
        // stores what is there already.
        database->write({}, read);
        database_ = std::move(database);
        values = std::move(read);
        return std::nullopt;
    } catch (const Damaged& found) {
        // Only bytes that were read and found wrong show damage. A read that failed shows nothing of the file.
        const int reason = database ? database->system_failure() : 0;
        damaged = reason == 0;
        failure =
            damaged ? found.what() : fmt::format("{}: disk I/O error: {}", source.string(), std::strerror(reason));
    } catch (const std::runtime_error& refusal) {
        failure = refusal.what();
        if (const auto* written = dynamic_cast<const disk::FileFailure*>(&refusal)) system_reason = written->reason;
    }
    // Logs made by this start hold nothing that the file lacks, and would spoil the next one, or stay behind where a
    // damaged file cannot be set aside.
    database.reset();
    std::error_code ignored;
    if (!had_wal) fs::remove(wal, ignored);
    if (!had_shm) fs::remove(shm, ignored);
    if (damaged) return failure;
    throw disk::FileFailure(fmt::format("cannot open the saved game: {}", failure), system_reason);
}

std::optional<std::string> File::set_aside() const {
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(file_endings, [&](const char* ending) { return is_there(name + ending); });
    };
    if (!taken(path_.string())) return std::nullopt;

    std::string name;
    for (int number = 1; name.empty() || taken(name); ++number) {
        name = (path_.parent_path() / fmt::format("prefs.damaged-{}.db", number)).string();
    }
    for (const char* ending : file_endings) {
        const std::string file = path_.string() + ending;
        std::error_code failure;
        if (is_there(file)) fs::rename(file, name + ending, failure);
        if (failure) {
            throw disk::FileFailure(fmt::format("cannot open the saved game: {} cannot be set aside as {}: {}", file,
                                                name + ending, fault_in_folder_of(file, failure)),
                                    failure.default_error_condition().value());
        }
    }
    return name;
}

bool File::write(const Keys& keys, const Values& values, bool closing) {
    return database_->write(keys, values, closing);
}

bool File::sync(bool closing) {
    return database_->checkpoint(closing);
}

bool File::log_synced() const {
    return database_ && database_->log_synced();
}

bool File::write_copy(const Values& values, bool in_turn) const {
    const std::string image = Database::image_of(values);
    std::optional<std::string> copy, refused;
    try {
        copy = files::read(copy_path_, most_save_bytes);
    } catch (const files::Refused& refusal) {
        refused = refusal.what();
    }
    if (copy == image && !files::is_waiting(copy_path_)) return true;
    try {
        if (!in_turn)
            files::write(copy_path_, image);
        else if (!files::write_in_turn(copy_path_, image))
            return false;
    } catch (const std::exception& failure) {
        if (refused) throw std::runtime_error(fmt::format("{}; {}", *refused, failure.what()));
        throw;
    }
    // Nothing of it was read, and the write put a file in its place, so this is said once.
    if (refused) log::warning("{}; the last good copy is written in its place", *refused);
    return true;
}

}  // namespace platform::prefs
