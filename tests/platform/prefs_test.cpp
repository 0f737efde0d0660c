#include "platform/prefs.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/prefs_file.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;
using testing::HasSubstr;

/// SQLite's files on a disk that fails as the test says: a read, a write or a sync fails with the system's I/O error,
/// and the syncs are counted. It serves every database that is opened while it lives.
class FaultyDisk {
public:
    /// Whether this read of the file fails; reads are counted for each file from 1.
    std::function<bool(const std::string& file, int read)> fails_read = [](const std::string&, int) { return false; };
    std::function<bool(const std::string& file)> fails_write = [](const std::string&) { return false; };
    bool syncs_fail = false;
    int syncs = 0;             ///< Tried, whether they failed or not.
    int writes_fail_with = 0;  ///< The system's reason for failing every write, while it is not 0.
    /// How long a sync takes to fail, by the steady clock that the test set: it moves on meanwhile.
    double failing_sync_seconds = 0;
    /// When each sync that failed began and ended.
    std::vector<std::pair<double, double>> failed_syncs;

    FaultyDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        current = this;
        // Reads and writes fail in the system call, so that SQLite reports them as it would on a real disk.
        real_pread = reinterpret_cast<Pread>(real_->xGetSystemCall(real_, "pread64"));
        real_->xSetSystemCall(real_, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(failing_pread));
        real_pwrite = reinterpret_cast<Pwrite>(real_->xGetSystemCall(real_, "pwrite64"));
        real_->xSetSystemCall(real_, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(failing_pwrite));
        vfs_.zName = "faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(Handle)) + real_->szOsFile;
        vfs_.xOpen = open_file;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        prefs::close();  // Its files were opened through this.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        real_->xSetSystemCall(real_, "pread64", nullptr);
        real_->xSetSystemCall(real_, "pwrite64", nullptr);
        current = nullptr;
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

private:
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static inline FaultyDisk* current = nullptr;
    static inline Pread real_pread = nullptr;
    static inline Pwrite real_pwrite = nullptr;

    static std::string name_of(int descriptor) { return fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)); }

    static ssize_t failing_pread(int descriptor, void* bytes, size_t count, off_t offset) {
        const std::string file = name_of(descriptor);
        if (current->fails_read(file, ++current->reads_[file])) {
            errno = EIO;
            return -1;
        }
        return real_pread(descriptor, bytes, count, offset);
    }

    static ssize_t failing_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
        if (current->writes_fail_with != 0) {
            errno = current->writes_fail_with;
            return -1;
        }
        if (current->fails_write(name_of(descriptor))) {
            errno = EIO;
            return -1;
        }
        return real_pwrite(descriptor, bytes, count, offset);
    }

    /// What SQLite holds for an open file: this, then the real file.
    struct Handle {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        const sqlite3_io_methods& methods() { return *real()->pMethods; }
    };

    static Handle& handle(sqlite3_file* file) { return *reinterpret_cast<Handle*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return handle(file).real(); }

    static int open_file(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flags_out) {
        auto* opened = new (file) Handle{{nullptr}};
        const int result = current->real_->xOpen(current->real_, name, opened->real(), flags, flags_out);
        if (opened->real()->pMethods) file->pMethods = &io_methods;
        return result;
    }

    // Each passes the call on to the real file, and a sync is counted and may fail first.
    static constexpr sqlite3_io_methods io_methods = {
        .iVersion = 3,
        .xClose = [](sqlite3_file* file) { return handle(file).methods().xClose(real(file)); },
        .xRead = [](sqlite3_file* file, void* bytes, int count,
                    sqlite3_int64 offset) { return handle(file).methods().xRead(real(file), bytes, count, offset); },
        .xWrite = [](sqlite3_file* file, const void* bytes, int count,
                     sqlite3_int64 offset) { return handle(file).methods().xWrite(real(file), bytes, count, offset); },
        .xTruncate = [](sqlite3_file* file,
                        sqlite3_int64 size) { return handle(file).methods().xTruncate(real(file), size); },
        .xSync =
            [](sqlite3_file* file, int flags) {
                ++current->syncs;
                if (current->syncs_fail) {
                    const double began = clock::steady_now();
                    while (clock::steady_now() - began < current->failing_sync_seconds) clock::tick();
                    current->failed_syncs.emplace_back(began, clock::steady_now());
                    errno = EIO;
                    return SQLITE_IOERR_FSYNC;
                }
                return handle(file).methods().xSync(real(file), flags);
            },
        .xFileSize = [](sqlite3_file* file,
                        sqlite3_int64* size) { return handle(file).methods().xFileSize(real(file), size); },
        .xLock = [](sqlite3_file* file, int level) { return handle(file).methods().xLock(real(file), level); },
        .xUnlock = [](sqlite3_file* file, int level) { return handle(file).methods().xUnlock(real(file), level); },
        .xCheckReservedLock = [](sqlite3_file* file,
                                 int* out) { return handle(file).methods().xCheckReservedLock(real(file), out); },
        .xFileControl =
            [](sqlite3_file* file, int operation, void* argument) {
                return handle(file).methods().xFileControl(real(file), operation, argument);
            },
        .xSectorSize = [](sqlite3_file* file) { return handle(file).methods().xSectorSize(real(file)); },
        .xDeviceCharacteristics =
            [](sqlite3_file* file) { return handle(file).methods().xDeviceCharacteristics(real(file)); },
        .xShmMap =
            [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
                return handle(file).methods().xShmMap(real(file), region, size, extend, memory);
            },
        .xShmLock = [](sqlite3_file* file, int offset, int count,
                       int flags) { return handle(file).methods().xShmLock(real(file), offset, count, flags); },
        .xShmBarrier = [](sqlite3_file* file) { handle(file).methods().xShmBarrier(real(file)); },
        .xShmUnmap = [](sqlite3_file* file,
                        int remove) { return handle(file).methods().xShmUnmap(real(file), remove); },
        .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                     void** memory) { return handle(file).methods().xFetch(real(file), offset, count, memory); },
        .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                       void* memory) { return handle(file).methods().xUnfetch(real(file), offset, memory); },
    };

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::map<std::string, int> reads_;
};

/// Runs SQL on a database, as another version of the game might, and returns the rows it gives, cells joined by " "
/// and rows by "; ".
std::string run_sql(const files::Path& database, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    std::string rows;
    const auto add_row = [](void* rows, int count, char** cells, char**) {
        auto& text = *static_cast<std::string*>(rows);
        if (!text.empty()) text += "; ";
        for (int cell = 0; cell < count; ++cell) {
            text += fmt::format("{}{}", cell ? " " : "", cells[cell] ? cells[cell] : "NULL");
        }
        return 0;
    };
    char* error = nullptr;
    sqlite3_exec(connection, sql, add_row, &rows, &error);
    if (error) rows = fmt::format("error: {}", error);
    sqlite3_free(error);
    sqlite3_close(connection);
    return rows;
}

class Prefs : public testing::Test {
protected:
    void TearDown() override {
        prefs::close();
        clock::reset();
        EXPECT_THAT(logged.take_errors(), testing::IsEmpty());
    }

    void open() { prefs::open(folder.path()); }
    files::Path file(const char* name) const { return folder.path() / name; }

    std::vector<std::string> names_in_folder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    /// Runs `life` in a process of its own that dies without any clean-up. Returns its id at once.
    pid_t start_process(const std::function<void()>& life) {
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            open();
            life();
        } catch (...) {
            std::_Exit(1);
        }
        raise(SIGKILL);
        std::_Exit(1);
    }

    static void expect_killed(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// Commits 40 KB of values in a run that is then killed, so that they are in its log alone. Returns them.
    prefs::Values kill_a_run_that_saved_to_its_log_alone() {
        prefs::Values saved;
        for (int key = 0; key < 100; ++key) saved[std::to_string(key)] = std::string(400, 'x');
        expect_killed(start_process([&] {
            for (const auto& [key, value] : saved) prefs::set_string(key, std::get<std::string>(value));
            prefs::commit();
        }));
        return saved;
    }

    files::TemporaryFolder folder;
    LogCapture logged;
};

TEST_F(Prefs, ValuesComeBackWithTheirTypes) {
    const std::string awkward("金'); DROP TABLE prefs;\0end", 28);
    open();
    prefs::set_int("ore", 5'000'000'000);
    prefs::set_float("whole float", 2);
    prefs::set_float("third", 1.0f / 3);
    prefs::set_string("digits", "12");
    prefs::set_string(awkward, awkward);
    prefs::set_string("empty", "");
    prefs::set_int("removed", 1);
    prefs::commit();
    prefs::remove("removed");
    const prefs::Values before = prefs::all();

    open();
    EXPECT_EQ(prefs::all(), before);
    EXPECT_EQ(prefs::get_int("ore"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::get_int("digits", -1), -1);

    prefs::remove_all();
    prefs::set_int("ore", 1);
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"ore", 1}}));
}

TEST_F(Prefs, ANewerLayoutIsWrittenToAndWhatItAddsIsKept) {
    open();
    prefs::set_int("gold", 5);
    prefs::set_int("ore", 1);
    prefs::close();
    // A column with a default, one that may be null, and a table of its own.
    EXPECT_EQ(run_sql(file("prefs.db"),
                      "ALTER TABLE prefs ADD COLUMN synced INTEGER DEFAULT 0;"
                      "ALTER TABLE prefs ADD COLUMN note TEXT; UPDATE prefs SET synced = 1, note = 'x';"
                      "CREATE TABLE quests (id PRIMARY KEY); INSERT INTO quests VALUES ('first')"),
              "");

    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 5}, {"ore", 1}}));
    prefs::set_int("gold", 6);
    prefs::set_int("wood", 2);
    prefs::remove("ore");
    EXPECT_TRUE(prefs::commit());
    prefs::close();
    EXPECT_THAT(logged.take_warnings(), testing::IsEmpty());
    EXPECT_EQ(run_sql(file("prefs.db"), "SELECT * FROM prefs; SELECT * FROM quests"),
              "gold 6 1 x; wood 2 0 NULL; first");

    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 6}, {"wood", 2}}));
}

TEST_F(Prefs, AKillBetweenTheWritesOfAStepKeepsNoneOfThem) {
    expect_killed(start_process([] {
        prefs::set_int("gold", 100);
        prefs::commit();
        prefs::set_int("gold", 0);
        raise(SIGKILL);
        prefs::set_int("house", 1);
    }));
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 100}}));
}

TEST_F(Prefs, AKillAtAnyMomentLeavesWholeSteps) {
    constexpr int key_count = 200;  // Enough for a step to span many pages of the file.
    const auto text_of = [](int step) { return std::string(100, 'x') + std::to_string(step); };
    int steps_before = 0;
    for (int round = 0; round < 25; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = start_process([&] {
            for (int step = steps_before + 1;; ++step) {
                prefs::set_int("step", step);
                for (int key = 0; key < key_count; ++key) prefs::set_string(std::to_string(key), text_of(step));
                prefs::commit();
                if (step == steps_before + 1) close(committed[1]);
            }
        });
        close(committed[1]);
        char nothing = 0;
        ASSERT_EQ(read(committed[0], &nothing, 1), 0);
        close(committed[0]);
        usleep(round * 370);
        kill(child, SIGKILL);
        expect_killed(child);

        open();
        const int steps = prefs::get_int("step");
        EXPECT_GT(steps, steps_before);
        for (int key = 0; key < key_count; ++key) ASSERT_EQ(prefs::get_string(std::to_string(key)), text_of(steps));
        prefs::close();
        steps_before = steps;
    }
    EXPECT_THAT(logged.take_warnings(), testing::IsEmpty());
}

TEST_F(Prefs, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
    open();
    for (int key = 0; key < 500; ++key) prefs::set_string(std::to_string(key), std::string(40, 'x'));
    const prefs::Values saved = prefs::all();
    prefs::close();

    const std::string good = files::read(file("prefs.db")).value();
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(8192, 4096, 4096, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        files::write(file("prefs.db"), damaged);
        open();
        EXPECT_EQ(prefs::all(), saved);
        EXPECT_EQ(files::read(folder.path() / fmt::format("prefs.damaged-{}.db", ++number)), damaged);
        EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr("set aside")));
        prefs::close();
    }
}

TEST_F(Prefs, NoSingleGarbledByteChangesAValueOrStopsTheStart) {
    open();
    prefs::set_int("level", 1000);
    prefs::set_float("volume", 0.75f);
    prefs::set_string("gold", "12345");
    const prefs::Values saved = prefs::all();
    prefs::close();

    log::set_terminal_level(log::Level::error);
    const std::string good = files::read(file("prefs.db")).value();
    constexpr std::size_t header_bytes = 100;
    for (std::size_t at = 0; at < good.size(); ++at) {
        if (at >= header_bytes && good[at] == 0) continue;  // Free space.
        std::string garbled = good;
        garbled[at] ^= 0x04;
        files::write(file("prefs.db"), garbled);
        ASSERT_NO_THROW(open()) << "byte " << at;
        ASSERT_EQ(prefs::all(), saved) << "byte " << at;
        prefs::set_int("level", 1001);
        ASSERT_TRUE(prefs::commit()) << "byte " << at;
        prefs::set_int("level", 1000);
        prefs::close();
    }
    EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr("do not match their checksum")));
}

TEST_F(Prefs, WithBothFilesDamagedItSaysSoStartsAfreshAndKeepsThem) {
    files::write(file("prefs.db"), "first");
    files::write(file("prefs.good.db"), "second");
    open();
    const auto warnings = logged.take_warnings();
    EXPECT_THAT(warnings, testing::Not(testing::Contains(HasSubstr("Going on"))));
    EXPECT_THAT(warnings, testing::Contains(fmt::format("Both the saved game and its last good copy are damaged, so a "
                                                        "new game begins. The damaged files were kept as {} and {}",
                                                        file("prefs.damaged-1.db").string(),
                                                        file("prefs.damaged-2.db").string())));
    prefs::set_int("gold", 1);
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 1}}));
    EXPECT_EQ(files::read(file("prefs.damaged-1.db")), "first");
    EXPECT_EQ(files::read(file("prefs.damaged-2.db")), "second");
}

TEST_F(Prefs, AFileThatIsNoRegularOneOrFarTooLargeIsRefusedUntouched) {
    open();
    prefs::set_int("gold", 5);
    prefs::close();
    const auto make_fifo = [](const files::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    const auto link_to_zeros = [](const files::Path& path) { fs::create_symlink("/dev/zero", path); };
    const auto make_huge = [](const files::Path& path) {
        files::write(path, "");
        fs::resize_file(path, prefs::most_save_bytes + 1);
    };
    const struct {
        const char* name;
        std::function<void(const files::Path&)> spoil;
        const char* why;
    } cases[] = {
        {"prefs.db", make_fifo, "is not a regular file but a FIFO"},
        {"prefs.db", link_to_zeros, "is not a regular file but a character device"},
        {"prefs.good.db", link_to_zeros, "is not a regular file but a character device"},
        {"prefs.db-wal", make_fifo, "is not a regular file but a FIFO"},
        {"prefs.db-shm", link_to_zeros, "is not a regular file but a character device"},
        {"prefs.db", make_huge, "is not read: it has"},
    };
    for (const auto& spoiled : cases) {
        const files::Path path = file(spoiled.name), kept = folder.path() / "kept";
        if (fs::exists(path)) fs::rename(path, kept);
        spoiled.spoil(path);
        const auto before = names_in_folder();
        try {
            open();
            ADD_FAILURE() << spoiled.name << " " << spoiled.why;
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(path.string() + " " + spoiled.why)) << refusal.what();
        }
        EXPECT_EQ(names_in_folder(), before) << spoiled.name << " " << spoiled.why;
        fs::remove(path);
        if (fs::exists(kept)) fs::rename(kept, path);
        open();
        EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 5}}));
        prefs::close();
    }

    // Where the save is a link, its logs are checked beside the file that it leads to, where SQLite keeps them.
    const files::Path elsewhere = fs::canonical(folder.path()) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(file("prefs.db"), elsewhere / "prefs.db");
    fs::create_symlink(elsewhere / "prefs.db", file("prefs.db"));
    make_huge(elsewhere / "prefs.db-wal");
    EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(
                                     HasSubstr((elsewhere / "prefs.db-wal").string() + " is not read: it has")));
}

TEST_F(Prefs, ALastGoodCopyThatBecomesNoRegularFileInPlayIsReplacedWithOneWarning) {
    open();
    prefs::set_int("gold", 5);
    prefs::commit();
    prefs::back_up();
    const std::string copy = files::read(file("prefs.good.db")).value();
    fs::remove(file("prefs.good.db"));
    ASSERT_EQ(mkfifo(file("prefs.good.db").c_str(), 0644), 0);
    prefs::back_up();
    prefs::back_up();
    EXPECT_THAT(logged.take_warnings(),
                testing::ElementsAre(HasSubstr(file("prefs.good.db").string() + " is not a regular file but a FIFO")));
    EXPECT_EQ(files::read(file("prefs.good.db")), copy);
}

TEST_F(Prefs, ALastGoodCopyThatCannotBeRefreshedIsToldOnceAndAgainWhenItIs) {
    open();
    fs::remove(file("prefs.good.db"));
    fs::create_directories(file("prefs.good.db/taken"));
    for (int gold = 1; gold <= 2; ++gold) {
        prefs::set_int("gold", gold);
        prefs::commit();
        prefs::back_up();
    }
    EXPECT_THAT(
        logged.take_warnings(),
        testing::ElementsAre("The spare copy of the saved game was not refreshed: " + file("prefs.good.db").string() +
                             " is not a regular file but a folder, and is not read; cannot write " +
                             file("prefs.good.db").string() + ": Is a directory"));
    fs::remove_all(file("prefs.good.db"));
    prefs::back_up();
    prefs::back_up();
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("The spare copy of the saved game is refreshed again"));
    EXPECT_TRUE(fs::is_regular_file(file("prefs.good.db")));
}

TEST_F(Prefs, ASecondStoreIsRefusedEvenWhenTheLockFileIsDeleted) {
    const prefs::File first(folder.path());
    fs::remove(file("lock"));
    EXPECT_THAT([&] { prefs::File second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("another copy of the game is already running on " + folder.path().string())));
}

TEST_F(Prefs, DraftsThatEarlierRunsLeftAreRemovedAtTheStartButNotWhileAnotherCopyRuns) {
    const files::TemporaryFolder elsewhere;
    const auto plant = [&](const files::Path& file) {
        fs::create_directories(file.parent_path());
        files::append(file, "draft");
    };
    const files::Path target = elsewhere.path() / "target", outside = elsewhere.path() / "list.txt.4242.draft";
    plant(target);
    plant(outside);
    fs::create_symlink(elsewhere.path(), file("linked"));

    const char* const drafts[] = {"prefs.good.db.4242.draft", "notifications.json.0123456789ab.draft",
                                  "analytics/profile.json.77.draft", "vercache/group/list.txt.fedcba987654.draft"};
    // The folder may be one of the player's: only the drafts of the game's own files are ours.
    const char* const others[] = {"notes.draft",
                                  "a.draft.txt",
                                  ".4242.draft",
                                  "notes.2024.draft",
                                  "chapter.1.draft",
                                  "analytics/notes.0123456789ab.draft",
                                  "prefs.db.x.draft",
                                  "DIYNotes/prefs.db.1.draft",
                                  "DIYNotes/x.0123.draft.txt"};
    std::optional<prefs::File> first(folder.path());
    for (const char* name : drafts) plant(file(name));
    for (const char* name : others) plant(file(name));
    // Named as drafts of ours, but no write makes a link, a second name of a file or a FIFO.
    fs::create_symlink(target, file("prefs.db.99.draft"));
    fs::create_hard_link(target, file("prefs.good.db.5.draft"));
    fs::create_hard_link(target, file("vercache/group/theirs.0123456789ab.draft"));
    ASSERT_EQ(mkfifo(file("notifications.json.6.draft").c_str(), 0644), 0);
    const char* const not_drafts[] = {"prefs.db.99.draft", "prefs.good.db.5.draft",
                                      "vercache/group/theirs.0123456789ab.draft", "notifications.json.6.draft"};
    EXPECT_THROW(prefs::File second(folder.path()), std::runtime_error);
    for (const char* name : drafts) EXPECT_TRUE(fs::exists(fs::symlink_status(file(name)))) << name;

    first.reset();
    open();
    for (const char* name : drafts) EXPECT_FALSE(fs::exists(fs::symlink_status(file(name)))) << name;
    for (const char* name : others) EXPECT_EQ(files::read(file(name)), "draft") << name;
    for (const char* name : not_drafts) EXPECT_TRUE(fs::exists(fs::symlink_status(file(name)))) << name;
    EXPECT_EQ(files::read(target), "draft");
    EXPECT_EQ(files::read(outside), "draft");
}

TEST_F(Prefs, AStartWhereNoWriteGoesThroughIsRefusedAndLeavesNoLog) {
    const prefs::Values saved = kill_a_run_that_saved_to_its_log_alone();
    // With the killed run's log at the limit, the start can read it and build its index, but not add to it.
    ASSERT_GE(fs::file_size(file("prefs.db-wal")), 32 * 1024);

    for (const bool log_kept : {true, false}) {
        const auto before = names_in_folder();
        try {
            const FileSizeLimit full_disk(log_kept ? fs::file_size(file("prefs.db-wal")) : 0);
            open();
            ADD_FAILURE() << "it played on with the log " << (log_kept ? "kept" : "missing");
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("cannot open the saved game: ")) << refusal.what();
            // A limit on the size of files, which is not a full disk.
            EXPECT_THAT(refusal.what(), testing::EndsWith("disk I/O error: File too large")) << refusal.what();
        }
        EXPECT_THAT(names_in_folder(), testing::IsSubsetOf(before));
        open();
        EXPECT_TRUE(prefs::all() == saved) << "the log was " << (log_kept ? "kept" : "missing");
        prefs::close();
    }
}

TEST_F(Prefs, AReadThatFailsAtTheStartIsNoDamage) {
    const prefs::Values saved = kill_a_run_that_saved_to_its_log_alone();
    // The killed run's steps are in its log alone.
    const std::string database = files::read(file("prefs.db")).value(), log = files::read(file("prefs.db-wal")).value();
    fs::remove(file("prefs.db-shm"));
    const auto before = names_in_folder();

    // Each read of the file and of its log fails in turn, until the start makes no more of them.
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        const std::string failing = file(name).string();
        bool failed = true;
        for (int read = 1; failed; ++read) {
            const std::string trial = fmt::format("read {} of {}", read, name);
            files::write(file("prefs.db"), database);
            files::write(file("prefs.db-wal"), log);
            fs::remove(file("prefs.db-shm"));
            FaultyDisk disk;
            failed = false;
            disk.fails_read = [&](const std::string& file, int count) {
                return file == failing && count == read && (failed = true);
            };
            try {
                open();
                // After the start's write, only the copying of the log into the file reads it, and that is retried as
                // in play.
                EXPECT_TRUE(prefs::all() == saved) << trial;
                EXPECT_THAT(logged.take_errors(), testing::Each(testing::StartsWith("Saving failed"))) << trial;
            } catch (const std::runtime_error& refusal) {
                EXPECT_EQ(refusal.what(), "cannot open the saved game: " + file("prefs.db").string() +
                                              ": disk I/O error: Input/output error")
                    << trial;
                EXPECT_EQ(names_in_folder(), before) << trial;
                EXPECT_EQ(files::read(file("prefs.db")), database) << trial;
            }
            prefs::close();
            EXPECT_THAT(logged.take_warnings(), testing::Not(testing::Contains(HasSubstr("damaged")))) << trial;
        }
    }
    open();
    EXPECT_TRUE(prefs::all() == saved);
}

TEST_F(Prefs, ALastGoodCopyThatCannotBeReadStopsTheStartOfADamagedSaveAndSetsNothingAside) {
    open();
    prefs::set_int("gold", 5);
    prefs::close();
    const std::string copy = files::read(file("prefs.good.db")).value();
    files::write(file("prefs.db"), "not a database at all");
    // A read of this fails with the system's I/O error, as one of a disk that is going bad does.
    fs::remove(file("prefs.good.db"));
    fs::create_symlink("/proc/self/mem", file("prefs.good.db"));
    const auto before = names_in_folder();

    try {
        open();
        ADD_FAILURE() << "a start without its last good copy";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "cannot open the saved game: " + file("prefs.good.db").string() +
                                      " cannot be read: Input/output error");
    }
    prefs::close();
    EXPECT_EQ(names_in_folder(), before);
    EXPECT_TRUE(files::read(file("prefs.db")) == "not a database at all");
    EXPECT_TRUE(fs::is_symlink(file("prefs.good.db")));

    // Once the copy can be read, the start goes on from it.
    fs::remove(file("prefs.good.db"));
    files::write(file("prefs.good.db"), copy);
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 5}}));
    EXPECT_THAT(logged.take_warnings(), testing::Contains("Going on from the last good copy of the saved game"));
}

TEST_F(Prefs, AFailedWriteIsLoggedOnceAndRetried) {
    expect_killed(start_process([this] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit full_disk{0, normal.rlim_max};

        setrlimit(RLIMIT_FSIZE, &full_disk);
        prefs::set_int("gold", 7);
        const bool refused = !prefs::commit() && !prefs::commit();
        setrlimit(RLIMIT_FSIZE, &normal);

        prefs::set_int("refused", refused);
        prefs::set_int("errors", std::ssize(logged.take_errors()));
        prefs::commit();
    }));
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 7}, {"refused", 1}, {"errors", 1}}));
}

TEST_F(Prefs, ALastSaveThatFailsSaysThatTheProgressWasNotSaved) {
    open();
    prefs::set_int("gold", 7);
    ASSERT_TRUE(prefs::commit());
    {
        const FileSizeLimit full_disk(0);
        prefs::set_string("gold", std::string(64 * 1024, '8'));
        EXPECT_FALSE(prefs::close());
    }
    const auto errors = logged.take_errors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_THAT(errors[0], HasSubstr("Saving failed"));
    EXPECT_THAT(errors[1], HasSubstr("The progress since the last save was not saved, because " +
                                     folder.path().string() + " could not be written to: "));

    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 7}}));
    prefs::set_int("gold", 9);
    EXPECT_TRUE(prefs::close());
}

TEST_F(Prefs, WhileSyncsFailStepsWaitInMemoryAndTheSyncIsTriedAgainOnlyEveryFewSeconds) {
    FaultyDisk disk;
    clock::set(1'700'000'000);
    open();
    prefs::set_int("gold", 1);
    ASSERT_TRUE(prefs::commit());
    disk.syncs_fail = true;
    prefs::back_up();  // As on a pause.
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed and will be tried again: ")));

    // A minute of steps that each change a value. A failing disk may take long to answer each sync, and each would
    // hold up its step.
    const auto log_bytes = fs::file_size(file("prefs.db-wal"));
    disk.syncs = 0;
    int gold = 1;
    for (int step = 0; step < 60 * clock::steps_per_second; ++step) {
        prefs::set_int("gold", ++gold);
        EXPECT_FALSE(prefs::commit());
        clock::tick();
    }
    EXPECT_GE(disk.syncs, 3);
    EXPECT_LE(disk.syncs, 12);
    EXPECT_EQ(fs::file_size(file("prefs.db-wal")), log_bytes);

    // Once the disk confirms the syncs, a step within a few seconds writes what waited, and says so.
    disk.syncs_fail = false;
    int steps = 0;
    for (; !prefs::commit() && steps < 60 * clock::steps_per_second; ++steps) clock::tick();
    EXPECT_LE(steps, 10 * clock::steps_per_second);
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));

    // The quit writes its last steps even while the syncs fail, though it cannot say that they were saved.
    disk.syncs_fail = true;
    prefs::set_int("gold", ++gold);
    EXPECT_FALSE(prefs::close());
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed"), HasSubstr("was not saved")));
    disk.syncs_fail = false;
    open();
    EXPECT_EQ(prefs::get_int("gold"), gold);
}

TEST_F(Prefs, AFailedSyncIsTriedAgainOneTwoFourThenEveryEightSecondsAfterItFailed) {
    // The first sync that fails is a check's, or the one by which the first step after a check starts the log anew.
    for (const bool at_a_check : {true, false}) {
        SCOPED_TRACE(at_a_check ? "at a check" : "at a step");
        FaultyDisk disk;
        clock::set(1'700'000'000);
        open();
        prefs::set_int("gold", 1);
        ASSERT_TRUE(prefs::commit());
        if (!at_a_check) prefs::back_up();
        // Longer than the first waits.
        disk.failing_sync_seconds = 3;
        disk.syncs_fail = true;
        if (at_a_check) prefs::back_up();

        // Steps that each change a value.
        for (int step = 0; disk.failed_syncs.size() < 8 && step < 300 * clock::steps_per_second; ++step) {
            prefs::set_int("gold", step + 2);
            EXPECT_FALSE(prefs::commit());
            clock::tick();
        }
        EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));
        std::vector<double> waits;  // From the end of each failed sync to the start of the next.
        for (std::size_t sync = 1; sync < disk.failed_syncs.size(); ++sync) {
            waits.push_back(disk.failed_syncs[sync].first - disk.failed_syncs[sync - 1].second);
        }
        const auto about = [](double seconds) { return testing::DoubleNear(seconds, 1.5 / clock::steps_per_second); };
        EXPECT_THAT(waits, testing::ElementsAre(about(1), about(2), about(4), about(8), about(8), about(8), about(8)));

        // Once the disk confirms the syncs, a step within eight seconds writes what waited.
        disk.syncs_fail = false;
        int steps = 0;
        for (; !prefs::commit() && steps < 60 * clock::steps_per_second; ++steps) clock::tick();
        EXPECT_LE(steps, 8 * clock::steps_per_second);
        EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));

        // A sync that went through starts the waits afresh: the next failure is tried again a second later.
        disk.failed_syncs.clear();
        disk.syncs_fail = true;
        prefs::back_up();
        for (int step = 0; disk.failed_syncs.size() < 2 && step < 60 * clock::steps_per_second; ++step) {
            prefs::set_int("gold", step);
            prefs::commit();
            clock::tick();
        }
        ASSERT_EQ(disk.failed_syncs.size(), 2U);
        EXPECT_THAT(disk.failed_syncs[1].first - disk.failed_syncs[0].second, about(1));
        disk.syncs_fail = false;
        for (steps = 0; !prefs::commit() && steps < 60 * clock::steps_per_second; ++steps) clock::tick();
        EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));
        EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));
        const int gold = prefs::get_int("gold");
        EXPECT_TRUE(prefs::close());
        open();
        EXPECT_EQ(prefs::get_int("gold"), gold);
        prefs::close();
        clock::reset();
    }
}

TEST_F(Prefs, AFailedSyncIsDueAtOnceWhenTheSteadyClockWentBack) {
    FaultyDisk disk;
    clock::set(1'700'000'000);
    for (int step = 0; step < 60 * clock::steps_per_second; ++step) clock::tick();
    open();
    prefs::set_int("gold", 1);
    ASSERT_TRUE(prefs::commit());
    disk.syncs_fail = true;
    prefs::back_up();
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));

    // As when a simulation sets the clock after the store opened: the steady clock starts again from nothing.
    clock::reset();
    clock::set(1'700'000'000);
    disk.syncs_fail = false;
    prefs::set_int("gold", 2);
    EXPECT_TRUE(prefs::commit());
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));
}

TEST_F(Prefs, AQuitWhoseLogTheDiskConfirmedIsSavedThoughCopyingTheLogIntoTheFileFails) {
    FaultyDisk disk;
    open();
    prefs::set_int("gold", 7);
    ASSERT_TRUE(prefs::commit());
    prefs::set_int("gold", 8);  // For the quit's own commit.
    // One write into the file fails, and the log takes the commit and is synced.
    bool failed = false;
    disk.fails_write = [&](const std::string& name) {
        return name == file("prefs.db").string() && !std::exchange(failed, true);
    };
    EXPECT_TRUE(prefs::close());
    EXPECT_TRUE(failed);
    EXPECT_THAT(logged.take_warnings(),
                testing::ElementsAre("The progress was saved, but its log could not be copied into the saved game, "
                                     "which the next start does: " +
                                     file("prefs.db").string() + ": disk I/O error: Input/output error"));

    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 8}}));

    // The copies fail from a check in play on: that failure is not the quit's.
    bool copies_fail = true;
    disk.fails_write = [&](const std::string& name) { return copies_fail && name == file("prefs.db").string(); };
    prefs::set_int("gold", 9);
    ASSERT_TRUE(prefs::commit());
    prefs::back_up();
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));
    prefs::set_int("gold", 10);
    EXPECT_TRUE(prefs::close());
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre(HasSubstr("The progress was saved")));
    copies_fail = false;
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 10}}));

    // A log that holds nothing since the file took it all needs no sync.
    disk.syncs_fail = true;
    EXPECT_TRUE(prefs::close());
    disk.syncs_fail = false;
    open();

    // The file has no room to grow, and none can be made.
    for (int key = 0; key < 100; ++key) prefs::set_string(std::to_string(key), std::string(400, 'x'));
    ASSERT_TRUE(prefs::commit());
    {
        const FileSizeLimit full_disk(fs::file_size(file("prefs.db")));
        EXPECT_TRUE(prefs::close());
    }
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre(HasSubstr("The spare copy of the saved game was not"),
                                                             testing::AllOf(HasSubstr("The progress was saved"),
                                                                            testing::EndsWith("File too large"))));
    open();
    EXPECT_EQ(prefs::all().size(), 101);
}

TEST_F(Prefs, ALogWhoseSyncFailedIsNotSavedByALaterSyncUntilTheFileHoldsAllOfIt) {
    FaultyDisk disk;
    clock::set(1'700'000'000);
    const auto writes_fail = [&](bool fail) {
        disk.fails_write = [this, fail](const std::string& name) { return fail && name == file("prefs.db").string(); };
    };
    const auto sync_fails_with_a_step_in_the_log = [&](int gold) {
        prefs::set_int("gold", gold);
        ASSERT_TRUE(prefs::commit());
        disk.syncs_fail = true;
        prefs::back_up();
        disk.syncs_fail = false;
        EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));
    };
    open();
    // The system may drop what it failed to write, so a sync that goes through after one that failed does not show
    // the step on the disk. The quit's copy of the log into the file fails.
    sync_fails_with_a_step_in_the_log(7);
    prefs::set_int("gold", 8);
    writes_fail(true);
    EXPECT_FALSE(prefs::close());
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("was not saved")));
    // So is the next run on that log, whose syncs go through, until a check copies all of it.
    open();
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));
    EXPECT_FALSE(prefs::close());
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("was not saved")));
    writes_fail(false);
    open();
    EXPECT_EQ(prefs::get_int("gold"), 8);

    // Once a check copies all of the log into the file, the sync of the log tells again.
    sync_fails_with_a_step_in_the_log(9);
    for (int step = 0; step < clock::steps_per_second; ++step) clock::tick();  // The disk's next turn.
    prefs::back_up();
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));
    prefs::set_int("gold", 10);
    writes_fail(true);
    EXPECT_TRUE(prefs::close());
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre(HasSubstr("The progress was saved")));
    writes_fail(false);
    open();
    EXPECT_EQ(prefs::get_int("gold"), 10);
}

TEST_F(Prefs, TheLogIsCopiedIntoTheFileEveryThousandPages) {
    open();
    // Each step writes a page or more, so the log would grow without end.
    for (int step = 0; step < 1000; ++step) {
        prefs::set_string(std::to_string(step % 50), std::string(2000, static_cast<char>('a' + step % 26)));
        ASSERT_TRUE(prefs::commit());
    }
    constexpr std::uintmax_t page_bytes = 4096, frame_bytes = page_bytes + 24;
    EXPECT_LT(fs::file_size(file("prefs.db-wal")), 1100 * frame_bytes);
}

TEST_F(Prefs, AWriteThatFailsForWantOfRoomIsTriedOnceMoreWhenRoomIsMade) {
    std::optional<FileSizeLimit> full_disk;
    std::uint64_t free = disk::kept_for_the_save - 1, freed = 1 << 20;
    int calls = 0;
    disk::set_free_bytes_reader([&](const files::Path& path) {
        EXPECT_EQ(path, folder.path());
        return free;
    });
    disk::set_room_maker([&] {
        ++calls;
        if (freed > 0) full_disk.reset();
        return freed;
    });

    // The start's first write, and then a step's.
    full_disk.emplace(0);
    open();
    full_disk.emplace(0);
    prefs::set_int("gold", 7);
    EXPECT_TRUE(prefs::commit());
    EXPECT_EQ(calls, 2);

    // With room to spare the failure has another cause; and where no room can be made the disk stays full.
    for (const bool short_of_room : {false, true}) {
        free = short_of_room ? disk::kept_for_the_save - 1 : disk::kept_for_the_save;
        freed = 0;
        full_disk.emplace(0);
        prefs::set_int("gold", short_of_room ? 9 : 8);
        EXPECT_FALSE(prefs::commit());
        full_disk.reset();
    }
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed")));

    disk::set_room_maker({});
    disk::set_free_bytes_reader({});
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 9}}));
}

TEST_F(Prefs, ACheckpointThatFailsForWantOfRoomAtTheQuitIsTriedOnceMoreWhenRoomIsMade) {
    std::optional<FileSizeLimit> full_disk;
    int calls = 0;
    disk::set_free_bytes_reader([](const files::Path&) { return disk::kept_for_the_save - 1; });
    disk::set_room_maker([&] {
        ++calls;
        full_disk.reset();
        return std::uint64_t{1} << 20;
    });

    open();
    for (int key = 0; key < 100; ++key) prefs::set_string(std::to_string(key), std::string(400, 'x'));
    ASSERT_TRUE(prefs::commit());
    // The log holds the step, but the file has no room to take it in.
    full_disk.emplace(fs::file_size(file("prefs.db")));
    EXPECT_TRUE(prefs::close());
    EXPECT_EQ(calls, 1);

    disk::set_room_maker({});
    disk::set_free_bytes_reader({});
    open();
    EXPECT_EQ(prefs::all().size(), 100);
}

TEST_F(Prefs, AWriteThatTheSystemRefusesForWantOfRoomOrOfQuotaIsTriedOnceMoreWhenRoomIsMade) {
    FaultyDisk disk;
    // A full quota does not show in what the disk has free.
    disk::set_free_bytes_reader([](const files::Path&) { return std::optional(std::uint64_t{1} << 40); });
    int calls = 0;
    disk::set_room_maker([&] {
        ++calls;
        disk.writes_fail_with = 0;
        return std::uint64_t{1} << 20;
    });
    // The start's first write too, which SQLite fails before any step.
    disk.writes_fail_with = EDQUOT;
    open();
    EXPECT_EQ(calls, 1);
    int gold = 0;
    for (const int reason : {ENOSPC, EDQUOT, EIO}) {
        calls = 0;
        disk.writes_fail_with = reason;
        prefs::set_int("gold", ++gold);
        EXPECT_EQ(prefs::commit(), reason != EIO) << std::strerror(reason);
        EXPECT_EQ(calls, reason != EIO) << std::strerror(reason);
    }
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("disk I/O error: Input/output error")));
    disk.writes_fail_with = 0;
    disk::set_room_maker({});
    disk::set_free_bytes_reader({});
}

TEST_F(Prefs, ASyncThatFailedForWantOfRoomIsTriedAtOnceWhenRoomIsMade) {
    FaultyDisk disk;
    disk::set_free_bytes_reader([](const files::Path&) { return disk::kept_for_the_save - 1; });
    std::uint64_t freed = 0;
    int calls = 0;
    disk::set_room_maker([&] {
        ++calls;
        if (freed > 0) disk.writes_fail_with = 0;
        return freed;
    });
    clock::set(1'700'000'000);
    open();
    prefs::set_int("gold", 1);
    ASSERT_TRUE(prefs::commit());
    // Copying the log into the file wants room, and none can be made yet.
    disk.writes_fail_with = ENOSPC;
    prefs::back_up();
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre(HasSubstr("Saving failed and will be tried again: ")));
    EXPECT_EQ(calls, 1);

    // The step that tries the sync again makes the room, and its own values go through with the sync.
    for (int step = 0; step < 2 * clock::steps_per_second; ++step) clock::tick();
    freed = 1 << 20;
    prefs::set_int("gold", 2);
    EXPECT_TRUE(prefs::commit());
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(logged.take_warnings(), testing::ElementsAre("Saving works again"));
    disk::set_room_maker({});
    disk::set_free_bytes_reader({});
}

TEST_F(Prefs, ARecoveryThatMustMakeRoomGoesOnFromWhatItHadSetAside) {
    open();
    prefs::set_int("gold", 5);
    prefs::close();
    const std::string good = files::read(file("prefs.good.db")).value();
    const auto damaged = [&](int number) { return file(fmt::format("prefs.damaged-{}.db", number).c_str()).string(); };
    const std::string both = fmt::format(
        "Both the saved game and its last good copy are damaged, so a new game begins. The damaged files were kept as "
        "{} and {}",
        damaged(1), damaged(2));
    struct Case {
        std::optional<std::string> copy;
        std::optional<rlim_t> most_bytes;  ///< Until room is made; without it, every write of SQLite's fails.
        std::string told;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {good, std::nullopt, "Going on from the last good copy of the saved game", {"first"}},
        // No file can grow at all, so the copy cannot be put in place; or a new game cannot, or cannot be opened.
        {"second", 0, both, {"first", "second"}},
        {"second", 100, both, {"first", "second"}},
        {"second", std::nullopt, both, {"first", "second"}},
        {std::nullopt,
         100,
         fmt::format("No saved game could be read, so a new game begins. The damaged file was kept as {}", damaged(1)),
         {"first"}},
    };
    disk::set_free_bytes_reader([](const files::Path&) { return disk::kept_for_the_save - 1; });
    for (const Case& test : cases) {
        for (const auto& name : names_in_folder()) fs::remove(file(name.c_str()));
        files::write(file("prefs.db"), "first");
        if (test.copy) files::write(file("prefs.good.db"), *test.copy);
        std::optional<FaultyDisk> faulty;
        std::optional<FileSizeLimit> full;
        if (test.most_bytes) {
            full.emplace(*test.most_bytes);
        } else {
            faulty.emplace().writes_fail_with = ENOSPC;
        }
        int calls = 0;
        disk::set_room_maker([&] {
            ++calls;
            if (faulty) faulty->writes_fail_with = 0;
            full.reset();
            return std::uint64_t{1} << 20;
        });
        open();
        EXPECT_EQ(calls, 1);
        const prefs::Values kept_values = test.copy == good ? prefs::Values{{"gold", 5}} : prefs::Values{};
        EXPECT_EQ(prefs::all(), kept_values);
        const auto warnings = logged.take_warnings();
        EXPECT_EQ(std::ranges::count(warnings, test.told), 1) << test.told;
        const auto copy_damaged = [](const std::string& line) { return line.starts_with("The last good copy"); };
        EXPECT_EQ(std::ranges::count_if(warnings, copy_damaged), test.kept.size() - 1) << test.told;
        std::vector<std::string> kept;
        for (int number = 1; fs::exists(damaged(number)); ++number) kept.push_back(*files::read(damaged(number)));
        EXPECT_EQ(kept, test.kept) << test.told;
        prefs::close();
    }
    disk::set_room_maker({});
    disk::set_free_bytes_reader({});
}

}  // namespace
