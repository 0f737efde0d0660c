/*
 * Tests the platform layer against the real system: random numbers, clock, locale, digests, files,
 * local URLs, settings, JSON and input. Most of it concerns files, where temporary folders, links,
 * FIFOs, a second disk and private mounts create the conditions a write or a walk has to
 * withstand. The program's own `fsync` lets a test make syncs fail at will. Clock, device facts,
 * data folder and disk hooks are global to the process, so tests that change the clock, the facts
 * or the hooks put them back at their end. Checks that need mounts run in a child process and
 * report through its exit status.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <set>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/services/json_files.h"
#include "platform/settings.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"

namespace {
/// While set, every sync of a file fails as on a disk that is going bad, though the writes before it went through.
bool syncs_fail = false;
}  // namespace

// Takes the place of the system's for this program.
extern "C" int fsync(int descriptor) {
    // Goes to the kernel by number, since a call to `fsync` by name would come back to this
    // function.
    if (!syncs_fail) return static_cast<int>(::syscall(SYS_fsync, descriptor));
    errno = EIO;
    return -1;
}

namespace {

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The syncs of files fail while this lives.
struct FailingSyncs {
    // A plain flag and not a count: were two of these nested, the end of the inner one would let
    // syncs succeed again.
    FailingSyncs() { syncs_fail = true; }
    ~FailingSyncs() { syncs_fail = false; }
};

/// What the file holds on the disk, whatever waits for it in memory.
std::string on_disk(const files::Path& file) {
    // Reads past `files`, which would answer with the waiting bytes. A missing file gives an empty
    // text, the same as an empty file.
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

TEST(Random, ASeedFixesTheSequenceAndWholeRangesLeaveOutTheirEnd) {
    EXPECT_EQ(Random(1234567).bits(), 6457827717110365317u);  // The generator's published first value.

    Random numbers;
    // Collects the distinct values of 200 draws. With three possible values the chance of missing
    // one is below one in 10^34, so an unseeded generator does for the exact comparison.
    const auto drawn = [&](int low, int high) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(numbers.range(low, high));
        return seen;
    };
    EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
    EXPECT_THAT(drawn(3, 3), ElementsAre(3));
    // With the bounds reversed it is still the second one that is left out: 3 can be drawn and 1
    // cannot.
    EXPECT_THAT(drawn(3, 1), ElementsAre(2, 3));
    // The width of this range, 2^32 - 1, does not fit in an `int`. Among so many values 200 draws
    // are almost sure to differ, while a width that overflowed would show as a few values
    // repeated.
    EXPECT_EQ(drawn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).size(), 200u);
}

TEST(Clock, TheLocalDayTurnsAtLocalMidnight) {
    // Five hours behind UTC, 04:59:59 on 1 March is 23:59:59 on 29 February, the leap day of 2024.
    device::facts().utc_offset = -5 * 3600;
    clock::set(static_cast<double>(clock::to_seconds({2024, 3, 1, 4, 59, 59})));
    // A second has sixty steps, so after 59 of them the date must not have turned; the one below
    // completes the second.
    for (int i = 0; i < 59; ++i) clock::tick();
    EXPECT_EQ(clock::local_date(), (clock::Date{2024, 2, 29, 23, 59, 59}));
    clock::tick();
    EXPECT_EQ(clock::local_date(), (clock::Date{2024, 3, 1}));
    // Clock and facts are shared by the whole program and would otherwise carry over into the
    // tests that follow.
    clock::reset();
    device::facts() = {};
}

TEST(Clock, TheSteadyClockCountsStepsWhateverTheWallClockIsSetTo) {
    clock::set(1700000000);
    const double began = clock::steady_now();
    // The wall clock is thrown a day back, years ahead and to zero, each time after one second's
    // worth of steps. The steady clock must come out at exactly 3.
    for (const double wall : {1700000000.0 - 86400, 2015000000.0, 0.0}) {
        for (int i = 0; i < clock::steps_per_second; ++i) clock::tick();
        clock::set(wall);
        EXPECT_EQ(clock::now(), wall);
    }
    EXPECT_EQ(clock::steady_now() - began, 3);
    clock::reset();
}

TEST(Device, TheLocaleGivesLanguageAndCountry) {
    // Chinese is told apart by its country, the encoding after the dot is ignored, and a language
    // that is not known leaves the country empty as well.
    const std::array<const char*, 3> cases[] = {{"de_AT.UTF-8", "German", "AT"},
                                                {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
                                                {"zh_TW", "ChineseTraditional", "TW"},
                                                {"eo", "Unknown", ""}};
    for (const auto& [locale, language, country] : cases) {
        // `detect` reads the environment when called, so the variable has to be set first.
        setenv("LANG", locale, 1);
        device::detect();
        EXPECT_EQ(device::facts().language, language);
        EXPECT_EQ(device::facts().country, country);
    }
    device::facts() = {};
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(base64(sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(base64(""), "");
    // One byte fills two of the four characters, and the rest is padding.
    EXPECT_EQ(base64("f"), "Zg==");
}

TEST(Files, NamesFromOutsideCannotLeaveTheirFolder) {
    using namespace std::string_view_literals;
    // Two dots within a longer name are harmless; it is a whole part of the path made of them that
    // leads upward.
    for (const auto name : {"a"sv, "group/地图.txt"sv, "a..b"sv}) EXPECT_TRUE(files::is_safe_name(name)) << name;
    // The `sv` suffix keeps the length of the last name. As a plain C string it would end at its
    // zero byte and pass for "a".
    for (const auto name : {""sv, "/etc/x"sv, ".."sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv}) {
        EXPECT_THROW(files::inside("/cache", name), std::invalid_argument) << name;
    }
}

TEST(Files, AFailedWriteThrowsAndLeavesNothingBehind) {
    const files::TemporaryFolder folder;
    // Makes `taken` a folder with something in it, so that a file cannot be put in its place.
    files::write(folder.path() / "taken/inner", "kept");
    EXPECT_THROW(files::write(folder.path() / "taken", "bytes"), std::exception);
    // `taken` is the one entry left, so the failed write has cleared its draft away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(files::read(folder.path() / "taken/inner"), "kept");
    // A missing file is an answer and not an error: nothing is thrown.
    EXPECT_EQ(files::read(folder.path() / "missing"), std::nullopt);
}

TEST(Files, AWriteAtALinkToAnotherDiskMakesRoomOnTheDiskOfItsFolder) {
    // The draft is written beside the link, which the rename then replaces: the write wants room where the link lies.
    const files::TemporaryFolder folder;
    struct stat here {
    }, there{};
    // The test means something only where the two places have different device numbers.
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no other disk at /dev/shm";
    std::string elsewhere = "/dev/shm/skerry-XXXXXX";
    // `mkstemp` writes the chosen name into the string and leaves an empty file there, which is
    // why an untouched target reads as "" at the end.
    const int descriptor = ::mkstemp(elsewhere.data());
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    const auto link = folder.path() / "prefs.good.db";
    std::filesystem::create_symlink(elsewhere, link);

    // As if the disk of the folder filled up: every write fails until room is made.
    std::optional<FileSizeLimit> full(std::in_place, 0);
    int calls = 0;
    // One byte less than what is kept back for the save, so that the disk counts as short of room.
    disk::set_free_bytes_reader([](const files::Path&) { return disk::kept_for_the_save - 1; });
    disk::set_room_maker(
        [&] {
            // Lifting the limit is what makes room: the write that is tried again after this can
            // succeed.
            ++calls;
            full.reset();
            return std::uint64_t{1} << 20;
        },
        folder.path());
    EXPECT_NO_THROW(files::write(link, "copy"));
    // Lifted here too, in case the maker was never called; the limit would otherwise hold for the
    // rest of the program.
    full.reset();
    // The maker refers to `calls` and `full` of this test, so it must not stay registered once
    // they are gone.
    disk::set_room_maker({});
    disk::set_free_bytes_reader({});

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(files::read(link), "copy");
    // The rename has put a regular file where the link was, and the file on the other disk has not
    // received a byte.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(files::read(elsewhere), "");
    std::filesystem::remove(elsewhere);
}

TEST(Files, AWriteThatWaitsItsTurnIsReadFromMemoryAndWrittenLaterUnlessAPlainWriteCameSince) {
    const files::TemporaryFolder folder;
    const files::Path first = folder.path() / "first.json", second = folder.path() / "second.json";
    clock::set(1'700'000'000);
    files::write(first, "old");
    disk::back_off_syncs();  // A sync of another file failed just now.
    // False means that the bytes wait. A second write to the same file replaces the waiting bytes
    // instead of queueing behind them, so "one" never reaches the disk.
    EXPECT_FALSE(files::write_in_turn(first, "one"));
    EXPECT_FALSE(files::write_in_turn(first, "two"));
    EXPECT_FALSE(files::write_in_turn(second, "waited"));
    EXPECT_EQ(on_disk(first), "old");
    EXPECT_EQ(files::read(first), "two");
    // A plain write goes out at once and drops what waited for the same file, or `write_waiting`
    // would bring back the older text.
    files::write(second, "written");  // Not undone by the older bytes that waited.
    files::write_waiting();
    EXPECT_EQ(on_disk(first), "two");
    EXPECT_EQ(on_disk(second), "written");
    EXPECT_FALSE(files::is_waiting(first));

    // Once the disk's next sync is due, the write goes through at once.
    disk::back_off_syncs();
    EXPECT_FALSE(files::write_in_turn(first, "three"));
    // The back-off lasts no longer than a second of steps, after which the next write in turn need
    // not wait.
    for (int step = 0; step < clock::steps_per_second; ++step) clock::tick();
    EXPECT_TRUE(files::write_in_turn(first, "four"));
    EXPECT_EQ(on_disk(first), "four");
    // "four" also took the place of the waiting "three", which must not be written after it.
    EXPECT_FALSE(files::is_waiting(first));
    clock::reset();
}

TEST(Files, TheBytesOfAWriteWhoseOwnSyncFailsWaitAndAreWrittenLater) {
    const files::TemporaryFolder folder;
    // Names the disk whose failed syncs start a wait; the failure below would not count without
    // it.
    files::set_data_folder(folder.path());
    const files::Path file = folder.path() / "profile.json";
    clock::set(1'700'000'000);
    files::write(file, "old");
    {
        const FailingSyncs failing;
        // The caller learns of the failure by the exception, and the bytes are kept all the same.
        EXPECT_THROW(files::write_in_turn(file, "new"), disk::FileFailure);
        EXPECT_FALSE(disk::sync_due());
    }
    // The old file is intact because the sync fails before the new bytes take its name, while a
    // read already sees the new ones.
    EXPECT_EQ(on_disk(file), "old");
    EXPECT_EQ(files::read(file), "new");
    // The guard's scope has ended, so the syncs work again and the kept bytes can go out.
    files::write_waiting();
    EXPECT_EQ(on_disk(file), "new");
    EXPECT_FALSE(files::is_waiting(file));
    disk::sync_now();
    clock::reset();
}

TEST(Files, OnlySyncsOnTheDiskOfTheDataFolderStartOrEndItsWait) {
    const files::TemporaryFolder folder;
    std::string other = "/dev/shm/skerry-XXXXXX";
    struct stat here {
    }, there{};
    // The folder on the other disk is made last in the condition, so that a skip for want of a
    // second disk leaves nothing there.
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev ||
        !::mkdtemp(other.data()))
        GTEST_SKIP() << "no other disk at /dev/shm";
    // As a folder mounted from another disk at `analytics`, or a cache elsewhere.
    const files::Path ours = folder.path() / "notifications.json", apart = files::Path(other) / "profile.json";
    files::set_data_folder(folder.path());
    clock::set(1'700'000'000);
    {
        const FailingSyncs failing;
        // A failure on the other disk throws like any other but must not make the data folder
        // wait; the one after it, on the data folder's own disk, does.
        EXPECT_THROW(files::write(apart, "a"), disk::FileFailure);
        EXPECT_TRUE(disk::sync_due());
        EXPECT_THROW(files::write(ours, "a"), disk::FileFailure);
        EXPECT_FALSE(disk::sync_due());
    }
    // A sync that works on the other disk says nothing about ours, so the wait goes on until a
    // write to our own disk succeeds.
    files::write(apart, "b");
    EXPECT_FALSE(disk::sync_due());
    files::write(ours, "b");
    EXPECT_TRUE(disk::sync_due());
    // This folder is no `TemporaryFolder`, so it has to be removed by hand.
    std::filesystem::remove_all(other);
    clock::reset();
}

TEST(Files, ALinkPlantedAtTheNameOfADraftCannotTurnAWriteToAnotherFile) {
    const files::TemporaryFolder folder, elsewhere;
    files::set_data_folder(folder.path());
    const files::Path target = elsewhere.path() / "target";
    files::write(target, "kept");
    // One name for each way of writing: a plain write, the two files of the services, and the save
    // with its good copy.
    const char* const written[] = {"plain.txt", "notifications.json", "analytics/profile.json", "prefs.db",
                                   "prefs.good.db"};
    for (const char* name : written) {
        // Older versions named a draft by the process id, which is easy to guess.
        const files::Path file = folder.path() / name;
        std::filesystem::create_directories(file.parent_path());
        // With process id 4711 the first link would be `plain.txt.4711.draft`. A write that opened
        // that name would follow the link and overwrite the target.
        std::filesystem::create_symlink(target, fmt::format("{}.{}.draft", file.string(), getpid()));
    }

    files::write(folder.path() / "plain.txt", "new");
    services::detail::write_object("notifications.json", {{"a", 1}});
    services::detail::write_object("analytics/profile.json", {{"a", 1}});
    // Opening and closing the save is what writes the last two files of the list.
    prefs::open(folder.path());
    prefs::close();
    EXPECT_TRUE(files::read(target) == "kept");  // Else it holds a save, too long to show.
    for (const char* name : written) {
        // `symlink_status` does not follow links, so a link to a regular file would fail here.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.path() / name))) << name;
    }
}

TEST(Files, ALinkPlantedAtTheNameOfAJournalOrLogCannotTurnAnAppendToAnotherFile) {
    const files::TemporaryFolder folder, elsewhere;
    files::set_data_folder(folder.path());
    const files::Path target = elsewhere.path() / "target", journal = folder.path() / "analytics/events.jsonl";
    files::write(target, "kept");
    std::filesystem::create_directories(journal.parent_path());
    std::filesystem::create_symlink(target, journal);
    std::filesystem::create_symlink(target, folder.path() / "crash.txt");

    LogCapture logged;
    // The services' append gets round the link by itself, whereas the plain append below refuses
    // with an exception.
    services::detail::append_line("analytics/events.jsonl", {{"b", 2}});
    EXPECT_THROW(files::append(folder.path() / "crash.txt", "line"), disk::FileFailure);
    EXPECT_TRUE(files::read(target) == "kept");
    // The journal's link is set aside, as any other odd file there, and the line starts a journal of its own.
    EXPECT_EQ(files::read(journal), "{\"b\":2}\n");
    // The link was moved and not followed, so the target keeps its text; nothing is logged because
    // the line was written.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "analytics/events.jsonl.old"));
    EXPECT_THAT(logged.take_warnings(), IsEmpty());
}

/// Sets an environment variable, or unsets it for `nullptr`, until the end of the scope.
class Environment {
public:
    // The pointer to the name is kept, so the name must outlive the object, as a literal does. The
    // value is copied, because a later `setenv` may overwrite what `getenv` pointed to.
    explicit Environment(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~Environment() { set(saved_ ? saved_->c_str() : nullptr); }

    void set(const char* value) const {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty optional means the variable was unset, which differs from set to an empty text; the
    // destructor brings back either.
    std::optional<std::string> saved_;
};

/// What a child of `with_own_mounts` returns where the system allows it no mounts of its own.
constexpr int no_mounts = 77;

bool write_text(const char* file, const std::string& text) {
    std::ofstream stream(file);
    // The flush comes before the state is read: the kernel judges what is written under `/proc` at
    // the write itself, and a buffered text would look like a success.
    return bool(stream << text << std::flush);
}

/// Runs `work` in a child process whose mounts are its own, and gives the child's status, or nothing where the system
/// allows no such mounts. The child tells what was wrong on its error output.
std::optional<int> with_own_mounts(const std::function<int()>& work) {
    // The child must return its verdict as a number, since a failed expectation in it would not
    // reach the parent. The numbers must stay clear of `no_mounts` and fit in the eight bits of an
    // exit status.
    const pid_t child = fork();
    if (child == 0) {
        // Read before the namespace is changed, since until the maps are written the new one shows
        // the ids as the overflow id. The map "1000 1000 1" gives one user the same number inside
        // and out. `setgroups` is denied first because the kernel otherwise refuses an
        // unprivileged `gid_map`.
        const uid_t user = getuid();
        const gid_t group = getgid();
        // A process without the right to mount has it in a namespace of users of its own.
        const bool own = unshare(CLONE_NEWNS) == 0 ||
                         (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && write_text("/proc/self/setgroups", "deny") &&
                          write_text("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
                          write_text("/proc/self/gid_map", fmt::format("{0} {0} 1", group)));
        // Mounts may be shared with the namespace they were copied from. Making the whole tree
        // private keeps what `work` mounts from appearing outside.
        if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(no_mounts);
        // `_exit` runs no destructors or exit handlers, so the child does not remove temporary
        // folders that the parent still uses.
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
    // A child ended by a signal gives 128 plus its number, as in a shell: 139 for signal 11. The
    // callers expect 0, so a crash counts as a failure and not as a skip.
    if (!WIFEXITED(status)) return 128 + WTERMSIG(status);
    if (WEXITSTATUS(status) == no_mounts) return std::nullopt;
    return WEXITSTATUS(status);
}

TEST(Files, TheDefaultDataFolderTakesXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
    const files::TemporaryFolder home;
    // These put the real values back when the test ends, also when it ends early.
    const Environment home_variable("HOME"), data_home("XDG_DATA_HOME");
    home_variable.set(home.path().c_str());
    // A relative folder would be taken from here.
    const files::Path started_in = std::filesystem::current_path();
    // Were "rel/data" taken as it is, `rel` would now appear inside the temporary home, where the
    // last check looks for it.
    std::filesystem::current_path(home.path());

    const files::Path usual = home.path() / ".local/share/skerry";
    const std::string own = (home.path() / "own").string();
    const std::pair<const char*, files::Path> cases[] = {
        {nullptr, usual}, {"", usual}, {"rel/data", usual}, {own.c_str(), home.path() / "own/skerry"}};
    for (const auto& [value, folder] : cases) {
        data_home.set(value);
        // Removes what the case before made, so that the modes below are those of newly made
        // folders.
        std::filesystem::remove_all(home.path() / ".local");
        EXPECT_EQ(files::default_data_folder(), folder) << (value ? value : "unset");
        files::set_data_folder(files::default_data_folder());
        // Made as the system's place is made: for this user alone.
        for (files::Path made = folder; made != home.path(); made = made.parent_path()) {
            // The loop climbs from the data folder to the home without touching it: `skerry`,
            // `share` and `.local` in turn. The comparison is exact, so a single bit for group or
            // others fails.
            EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all)
                << made << " for " << (value ? value : "unset");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / "rel"));
    // The home is about to be removed, and the tests after this one need a working folder that
    // exists.
    std::filesystem::current_path(started_in);
}

TEST(Files, WithoutAnAbsoluteHomeTheDataFolderIsInTheHomeThatThePasswordDatabaseNames) {
    const files::TemporaryFolder started_in;
    const auto status = with_own_mounts([&] {
        // The same source the code under test falls back on when `HOME` is of no use.
        const passwd* user = getpwuid(getuid());
        // The real home is hidden, so that nothing is made there.
        if (!user || mount("tmpfs", user->pw_dir, "tmpfs", 0, nullptr) != 0) return no_mounts;
        const files::Path home = user->pw_dir;
        // An empty folder to start in: anything found there afterwards came from a relative `HOME`
        // taken literally.
        std::filesystem::current_path(started_in.path());
        unsetenv("XDG_DATA_HOME");
        int faults = 0;
        for (const char* value : {"", "rel", "./", static_cast<const char*>(nullptr)}) {
            value ? setenv("HOME", value, 1) : unsetenv("HOME");
            // An exception must not leave the child's work, so it is counted as a fault and the
            // next value is still tried.
            try {
                if (const auto folder = files::default_data_folder(); folder != home / ".local/share/skerry") {
                    fmt::print(stderr, "HOME=\"{}\" gave {}\n", value ? value : "(unset)", folder.string());
                    ++faults;
                }
                // Finding the right name is not enough; the folder is also made, in the empty file
                // system that covers the home.
                files::set_data_folder(files::default_data_folder());
            } catch (const std::exception& error) {
                fmt::print(stderr, "HOME=\"{}\": {}\n", value ? value : "(unset)", error.what());
                ++faults;
            }
        }
        if (!std::filesystem::is_directory(home / ".local/share/skerry") ||
            !std::filesystem::is_empty(started_in.path())) {
            fmt::print(stderr, "the folder was not made in the home, or something was made where the game started\n");
            ++faults;
        }
        return faults;
    });
    if (!status) GTEST_SKIP() << "this system allows no mounts of our own";
    EXPECT_EQ(status, 0);
}

TEST(Files, TheFoldersThatADataFolderTakesAreForThisUserAloneButThoseThereKeepTheirModes) {
    namespace fs = std::filesystem;
    const files::TemporaryFolder folder;
    fs::create_directory(folder.path() / "players");
    // 7 for the owner and 5 for the group, a mode that differs from the 700 of newly made folders,
    // so a change to it would show.
    fs::permissions(folder.path() / "players", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    files::set_data_folder(folder.path() / "players/new/data");
    // The data folder is kept with its links resolved, so the comparison has to resolve them as
    // well.
    EXPECT_EQ(files::data_folder(), fs::canonical(folder.path() / "players/new/data"));
    const auto mode = [&](const char* name) {
        // Octal, so that the expectations read as with `chmod`.
        return fmt::format("{:o}", int(fs::status(folder.path() / name).permissions()));
    };
    EXPECT_EQ(mode("players"), "750");
    EXPECT_EQ(mode("players/new"), "700");
    EXPECT_EQ(mode("players/new/data"), "700");
}

TEST(Files, ADataFolderThatCannotBeMadeIsRefusedInWordsThatSayWhatToDo) {
    const files::TemporaryFolder folder;
    const files::Path file = folder.path() / "a file", loop = folder.path() / "loop";
    files::write(file, "");
    // A relative link is resolved from the folder that holds it, so the message has to name
    // `nowhere/data` under the temporary folder.
    std::filesystem::create_symlink("nowhere/data", folder.path() / "dangling");
    // The link names itself.
    std::filesystem::create_symlink("loop", loop);
    const std::pair<files::Path, std::string> cases[] = {
        {file, "it is a file, not a folder: choose a folder with --data"},
        {file / "x", file.string() + " is a file, not a folder: choose a folder with --data"},
        {"/dev/null", "it is a character device, not a folder: choose a folder with --data"},
        {folder.path() / "dangling", "it is a link to " + (folder.path() / "nowhere/data").string() +
                                         ", which is not there: make that folder, or choose another with --data"},
        {folder.path() / "dangling/x", (folder.path() / "dangling").string() + " is a link to " +
                                           (folder.path() / "nowhere/data").string() + ", which is not there"},
        {loop, "it is a link that leads round in a loop: mend it, or choose another folder with --data"},
        {loop / "x", loop.string() + " is a link that leads round in a loop"},
    };
    for (const auto& [data, words] : cases) {
        // Only the beginning of the message is compared, so some of the texts above stop before
        // the advice at the end.
        EXPECT_THAT([&] { files::set_data_folder(data); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith(fmt::format("cannot use the data folder {}: {}", data.string(), words))))
            << data;
    }
    // The refusal must not have made the folder that the dangling link points to.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere"));
}

TEST(Files, AWalkVisitsEachFolderAfterWhatItHoldsAndNeverFollowsALink) {
    const files::TemporaryFolder folder, elsewhere;
    const files::Path theirs = elsewhere.path() / "theirs.txt";
    files::write(theirs, "kept");
    files::write(folder.path() / "a/b/file", "123");
    std::filesystem::create_symlink(elsewhere.path(), folder.path() / "a/linked folder");
    std::filesystem::create_symlink(theirs, folder.path() / "linked file");
    // Gives the visited paths relative to the root, with a slash after those the walk takes for
    // folders. A link to a folder gets none, which shows that it is seen as a link.
    const auto walked = [](const files::Path& root, files::Depth depth = files::Depth::all_within) {
        std::vector<std::string> seen;
        files::walk(
            root,
            [&](const files::Entry& entry) {
                seen.push_back(entry.path.lexically_relative(root).string() + (entry.is_folder() ? "/" : ""));
            },
            depth);
        return seen;
    };
    const auto seen = walked(folder.path());
    EXPECT_THAT(seen, testing::UnorderedElementsAre("a/b/file", "a/b/", "a/linked folder", "a/", "linked file"));
    // The position in the order of visits; the names were all found to be there just above.
    const auto at = [&](std::string_view name) { return std::ranges::find(seen, name) - seen.begin(); };
    EXPECT_LT(at("a/b/file"), at("a/b/"));
    EXPECT_LT(at("a/b/"), at("a/"));
    EXPECT_LT(at("a/linked folder"), at("a/"));
    // At this depth the folder `a` is still reported, but what it holds is not.
    EXPECT_THAT(walked(folder.path(), files::Depth::this_folder), testing::UnorderedElementsAre("a/", "linked file"));
    // The rule holds for the root as well: a walk that starts at a link visits nothing.
    EXPECT_THAT(walked(folder.path() / "a/linked folder"), IsEmpty());

    // Removing while walking works because a folder comes after its contents and is empty by then.
    files::walk(folder.path(), [](const files::Entry& entry) { EXPECT_TRUE(entry.remove()) << entry.path; });
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(files::read(theirs), "kept");
}

TEST(Files, AWalkNeitherVisitsNorEntersAFolderMountedWithin) {
    // A folder bound from elsewhere on the same disk has the disk's number: only its mount tells it apart.
    const files::TemporaryFolder folder, elsewhere;
    const files::Path theirs = elsewhere.path() / "theirs.txt";
    files::write(folder.path() / "ours.txt", "ours");
    files::write(theirs, "kept");
    for (const char* name : {"mounted", "bound", "bound inside/folder"})
        std::filesystem::create_directories(folder.path() / name);
    // A single file can be bound only onto a file that exists.
    files::write(folder.path() / "bound file", "");
    const auto status = with_own_mounts([&] {
        const auto bind = [&](const files::Path& from, const char* name) {
            return mount(from.c_str(), (folder.path() / name).c_str(), nullptr, MS_BIND, nullptr) == 0;
        };
        if (mount("tmpfs", (folder.path() / "mounted").c_str(), "tmpfs", 0, nullptr) != 0 ||
            !bind(elsewhere.path(), "bound") || !bind(elsewhere.path(), "bound inside/folder") ||
            !bind(theirs, "bound file"))
            return no_mounts;
        // Gives the mounted file system something to lose; a walk that entered it would report
        // this file.
        files::write(folder.path() / "mounted/theirs.txt", "kept");
        int faults = 0;
        const auto visit = [&](const files::Entry& entry) {
            const auto name = entry.path.lexically_relative(folder.path());
            // `ours.txt` is to be visited and removed. "bound inside" is an ordinary folder and
            // may be visited, though the one mounted within it may not. Anything else is a fault.
            if ((name == "ours.txt" && entry.remove()) || name == "bound inside") return;
            fmt::print(stderr, "{} was visited\n", entry.path.string());
            ++faults;
        };
        files::walk(folder.path(), visit);
        // A walk that must stay on the mount of another folder does not begin on a folder mounted apart from it.
        files::walk(folder.path() / "bound", visit, files::Depth::all_within, folder.path());
        // The comparisons add 1 each when a text is gone. The file in the mounted system has to be
        // read here, as it exists only within the child's mounts.
        return faults + (files::read(folder.path() / "mounted/theirs.txt") != "kept") + (files::read(theirs) != "kept");
    });
    if (!status) GTEST_SKIP() << "this system allows no mounts of our own";
    EXPECT_EQ(status, 0);
    // Only the mounts were the child's own: its removal of the file is seen here, too.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ours.txt"));
    EXPECT_EQ(files::read(theirs), "kept");
}

TEST(Files, NoDraftIsRemovedFromAFolderMountedAtTheNameOfOneOfOurs) {
    // The data folder may be the player's, and `analytics` in it a folder of theirs bound there.
    const files::TemporaryFolder folder, elsewhere;
    // The name has the form of a draft of `profile.json`, so only the mount can tell the cleaning
    // to leave it.
    const files::Path theirs = elsewhere.path() / "profile.json.0123456789ab.draft";
    files::write(theirs, "kept");
    std::filesystem::create_directories(folder.path() / "analytics");
    const auto status = with_own_mounts([&] {
        if (mount(elsewhere.path().c_str(), (folder.path() / "analytics").c_str(), nullptr, MS_BIND, nullptr) != 0)
            return no_mounts;
        files::remove_drafts(folder.path());
        // Read under its real path, outside the mounted name, so the answer is about the file
        // itself.
        return files::read(theirs) == "kept" ? 0 : 1;
    });
    if (!status) GTEST_SKIP() << "this system allows no mounts of our own";
    EXPECT_EQ(status, 0) << theirs.string() << " was removed";
}

TEST(Files, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    const files::TemporaryFolder folder;
    const files::Path fifo = folder.path() / "fifo", zeros = folder.path() / "zeros", large = folder.path() / "large";
    // Nobody ever opens the other end of this FIFO, so an ordinary open for reading would not
    // return.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", zeros);
    files::write(large, std::string(100, 'x'));
    for (const auto& [file, why] :
         {std::pair{fifo, "a FIFO"}, {zeros, "a character device"}, {folder.path(), "a folder"}}) {
        try {
            files::read(file);  // Would block for ever, or fill the memory.
            ADD_FAILURE() << file;
        } catch (const files::Refused& refusal) {
            EXPECT_THAT(refusal.what(), testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(why)));
        }
        // The check on its own must agree with the read, for callers that hand the file to someone
        // else to open.
        EXPECT_THROW(files::check_regular(file), files::Refused) << file;
    }
    // The limit is the largest size allowed: 100 bytes are too many for 99 and pass at 100.
    EXPECT_THROW(files::read(large, 99), files::Refused);
    EXPECT_THROW(files::check_regular(large, 99), files::Refused);
    EXPECT_EQ(files::read(large, 100)->size(), 100u);
    // A missing file is not an irregular one, so the check lets it through.
    EXPECT_NO_THROW(files::check_regular(folder.path() / "missing"));
}

TEST(Files, ALocalUrlToAFifoOrADeviceFailsAtOnceAndNamesTheFile) {
    const files::TemporaryFolder folder;
    // The space, the `#` and the `%` have a meaning in URLs. Without escaping, `zeros%41` would be
    // read as `zerosA` and another file would be looked up.
    const files::Path fifo = folder.path() / "a fifo #1", zeros = folder.path() / "zeros%41";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", zeros);
    files::write(folder.path() / "plain #2", "kept");
    // The transfer library would wait for a writer, or read without end.
    const http::Request waiting(http::file_url(fifo)), endless(http::file_url(zeros)),
        plain(http::file_url(folder.path() / "plain #2"));
    // A single poll has to settle the three of them, the refusals as well as the plain file.
    http::poll();
    ASSERT_TRUE(waiting.done() && endless.done() && plain.done());
    EXPECT_THAT(waiting.error(), AllOf(HasSubstr(fifo.string()), HasSubstr("a FIFO")));
    EXPECT_THAT(endless.error(), AllOf(HasSubstr(zeros.string()), HasSubstr("a character device")));
    EXPECT_EQ(plain.body(), "kept");

    // The library takes other spellings of the same file as well, and ignores a query or a fragment.
    const std::string fifo_path = http::escape_path(fifo.string()), zeros_path = http::escape_path(zeros.string());
    // Scheme without slashes or in capitals, a host, a doubled slash, a query, a fragment and a
    // `.` in the path. In the escaped `zeros%2541`, `%25` is the percent sign of the name
    // `zeros%41`.
    for (const std::string& url :
         {"file:" + fifo_path, "FILE://127.0.0.1" + fifo_path, "file://localhost/" + fifo_path,
          "file://" + fifo_path + "?alt=media", "file://" + fifo_path + "#part",
          "file://" + http::escape_path(folder.path().string()) + "/./zeros%2541?x", "file:" + zeros_path}) {
        const http::Request request(url);
        http::poll();
        // Fatal, because a request that is still waiting here has been handed on to open the FIFO
        // or the device.
        ASSERT_TRUE(request.done()) << url;
        EXPECT_THAT(request.error(), HasSubstr("is not a regular file")) << url;
    }

    // The library's reader of URLs will not undo an escaped control byte, but its reader of files will.
    const files::Path odd = folder.path() / "zeros\x01\n";
    // The name has a control byte and a line break, so its URL carries them escaped and the check
    // must undo the escapes to find the device.
    std::filesystem::create_symlink("/dev/zero", odd);
    const http::Request odd_request(http::file_url(odd));
    http::poll();
    ASSERT_TRUE(odd_request.done());
    EXPECT_THAT(odd_request.error(), AllOf(HasSubstr(odd.string()), HasSubstr("a character device")));
}

TEST(Files, TheServicesFilesThatAreNoRegularFilesCountAsEmptyAndAreReplaced) {
    namespace detail = services::detail;
    const files::TemporaryFolder folder;
    files::set_data_folder(folder.path());
    const files::Path kept = folder.path() / "kept.json", journal = folder.path() / "journal.jsonl";
    ASSERT_EQ(mkfifo(kept.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0);

    LogCapture logged;
    // Read twice on purpose: both reads give an empty object, but the warning comes once.
    EXPECT_EQ(detail::read_object("kept.json"), Json::object());
    EXPECT_EQ(detail::read_object("kept.json"), Json::object());
    EXPECT_THAT(logged.take_warnings(), ElementsAre(AllOf(HasSubstr(kept.string()), HasSubstr("a FIFO"))));
    // The write replaces the FIFO by a regular file, so the next read finds the object.
    detail::write_object("kept.json", {{"a", 1}});
    EXPECT_EQ(detail::read_object("kept.json"), Json({{"a", 1}}));

    detail::append_line("journal.jsonl", {{"b", 2}});  // Appending to the FIFO would wait for a reader.
    EXPECT_EQ(files::read(journal), "{\"b\":2}\n");
    // The FIFO is renamed and not deleted, since it may belong to someone else.
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "journal.jsonl.old"));
    EXPECT_THAT(logged.take_warnings(), IsEmpty());
}

TEST(Files, AFailedWriteOfTheServicesIsToldOnceInPlainWordsAndAgainWhenItWorks) {
    namespace detail = services::detail;
    const files::TemporaryFolder folder;
    files::set_data_folder(folder.path());
    const auto write = [](const char* name) { detail::write_object(name, {{"a", 1}}); };
    const auto append = [](const char* name) { detail::append_line(name, {{"b", 2}}); };
    // What stands in the way: a folder with a file in it at the file's name, or a file at the name of its folder.
    const struct {
        const char* name;
        const char* taken;
        std::function<void(const char*)> write;
        const char* reason;
    } cases[] = {
        {"analytics/profile.json", "analytics/profile.json/inner", write, "Is a directory"},
        {"notifications.json", "notifications.json/inner", write, "Is a directory"},
        {"report/profile.json", "report", write, "Not a directory"},
        {"journal/mobile.jsonl", "journal", append, "Not a directory"},
    };
    LogCapture logged;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const files::Path taken = folder.path() / each.taken;
        // Writing the obstacle also makes the folders above it, which is how `profile.json`
        // becomes a folder with a file in it.
        files::write(taken, "");
        // Each failure and each recovery is brought about twice, to show that one message stands
        // for a run of them.
        each.write(each.name);
        each.write(each.name);
        EXPECT_THAT(logged.take_warnings(), ElementsAre(fmt::format("Cannot write {}: {}", each.name, each.reason)));
        // Removes the first part of the path, for example `analytics` for
        // `analytics/profile.json/inner`, so that the whole obstacle goes.
        std::filesystem::remove_all(folder.path() / *files::Path(each.taken).begin());
        each.write(each.name);
        each.write(each.name);
        EXPECT_THAT(logged.take_warnings(), ElementsAre(fmt::format("Writing {} works again", each.name)));
        EXPECT_TRUE(files::read(folder.path() / each.name));
    }

    // A write that waits its turn says so when it goes through at last, as at the quit, once, and only for a file
    // whose failure was told.
    clock::set(1'700'000'000);
    std::filesystem::remove(folder.path() / "notifications.json");
    // The file becomes a folder once more, so that its failure is told before the wait begins.
    files::write(folder.path() / "notifications.json/inner", "");
    write("notifications.json");
    EXPECT_THAT(logged.take_warnings(), ElementsAre("Cannot write notifications.json: Is a directory"));
    std::filesystem::remove_all(folder.path() / "notifications.json");
    disk::back_off_syncs();  // A sync of another file failed just now.
    write("notifications.json");
    // This file's earlier failure was followed by its recovery message, so its late write has
    // nothing left to tell.
    write("analytics/profile.json");
    // While the bytes only wait, it is not known whether they can be written, so no recovery is
    // announced yet.
    EXPECT_THAT(logged.take_warnings(), IsEmpty());
    files::write_waiting();
    EXPECT_THAT(logged.take_warnings(), ElementsAre("Writing notifications.json works again"));
    EXPECT_EQ(detail::read_object("notifications.json"), Json({{"a", 1}}));
    // Ends the back-off, so that the next write goes straight out; it is silent because the
    // recovery has been told.
    disk::sync_now();
    write("notifications.json");
    EXPECT_THAT(logged.take_warnings(), IsEmpty());
    clock::reset();
}

TEST(Json, EndlessNestingIsRefusedButBracketsInTextsAreNotCounted) {
    // A parser that calls itself for each level would run out of stack at this depth, so the
    // nesting has to be stopped before that.
    const std::string opening(200'000, '['), closing(200'000, ']');
    EXPECT_TRUE(try_parse_json(R"({"a": )" + opening + closing + R"(, "b": 1})").is_null());
    // The text starts with an escaped quote. A count of brackets that took it for the end of the
    // string would count the 200,000 after it as nesting.
    EXPECT_EQ(parse_json(R"({"a": "\")" + opening + R"("})").at("a"), '"' + opening);
}

TEST(Settings, TheDataFolderOverridesDefaultsAndItsFaultsAreNamed) {
    const files::TemporaryFolder folder;
    files::set_data_folder(folder.path());
    // Writes the file and loads at once, so an exception from `load` is about the text just given.
    const auto load = [&](const char* text) {
        files::write(folder.path() / "settings.json", text);
        settings::load();
    };

    LogCapture logged;
    // The misspelt key is reported by name and not applied, so `remote_url` keeps its empty
    // default while `debug` from the same file takes effect.
    load(R"({"debug": true, "remote_ulr": "x"})");
    EXPECT_TRUE(settings::get_bool("debug"));
    EXPECT_EQ(settings::get_string("remote_url"), "");
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("remote_ulr")));

    // The first fault stands after a line break, and the message must give that line. The text
    // "true" in quotes does not pass for a boolean.
    const std::pair<const char*, const char*> faults[] = {
        {"{\n\"remote_url\": secret}", "settings.json: is not valid JSON (line 2)"},
        {"", "settings.json: is not valid JSON"},
        {"[]", "settings.json: must hold one JSON object"},
        {R"({"debug": "true"})", "settings.json: \"debug\" must be true or false"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { load(fault.first); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(Input, NothingThatHappensBetweenTwoStepsIsLost) {
    using input::Phase;
    input::reset();
    // All of this arrives before the first step: a tap, then a second touch with two moves, then a
    // key.
    input::feed::touch({1, 1});
    input::feed::release();
    input::feed::touch({10, 10});
    input::feed::touch({11, 10});
    input::feed::touch({15, 10});
    input::feed::key_press(input::Key{'f'});

    // Begins a step and compares what the game would see in it. `value` throws if there is no
    // touch, so a step without one fails.
    const auto expect_step = [](Phase phase, float x, float moved, bool pressed = false) {
        input::begin_step();
        const input::Touch touch = input::touch().value();
        EXPECT_EQ(std::tuple(touch.phase, touch.position.x, touch.delta.x), std::tuple(phase, x, moved));
        EXPECT_EQ(input::key_pressed(input::Key{'f'}), pressed);
    };
    // The release has to wait for the next step, or the short tap would never show as begun. The
    // key was pressed last, yet it shows in this step and no longer in the next.
    expect_step(Phase::began, 1, 0, true);
    expect_step(Phase::ended, 1, 0);
    expect_step(Phase::began, 10, 0);
    // Moves without a change of phase between them are joined: 10 to 11 to 15 gives one step at 15
    // with a delta of 5.
    expect_step(Phase::moved, 15, 5);
    expect_step(Phase::held, 15, 0);
    input::feed::cancel();
    // The release that follows a cancel adds no step of its own: after `cancelled` there is no
    // touch at all.
    input::feed::release();
    expect_step(Phase::cancelled, 15, 0);
    input::begin_step();
    EXPECT_FALSE(input::touch());
}

}  // namespace
