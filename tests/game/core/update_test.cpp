/*
 * Exercises the download cache end to end against a real loopback server: version index, group
 * lists, files, bundles, and the room they take on disk. A typical test publishes an edition,
 * perhaps sets a fault or plants a partial file, runs `update`, and compares the cached files, the
 * entries in the lists, the Range headers received and the logged lines. Publishing a higher
 * version is what makes a later update fetch a list again. Free space is simulated by a reader
 * function that is global to the process, so whatever installs one has to remove it again.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "engine/assets/assets.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/ResourceManager.h"
#include "game/core/resources/TextAssetManager.h"
#include "game/core/resources/UpdateHelper.h"
#include "game/core/resources/download/DownloadTaskHandler.h"
#include "platform/disk.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "resource_server.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace files = platform::files;
namespace disk = platform::disk;
using Fault = ResourceServer::Fault;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// While a request is open a step takes real time, so game time is sped up to keep the stalls short.
constexpr float stall_time_scale = 4;

/// A disk that holds what the saved game keeps free, the cache, and `room` bytes besides.
class SmallDisk {
public:
    // The reader keeps `this`, so the object must stay where it is for as long as the reader is
    // installed. It walks the cache on each call, which makes files that come and go change the
    // free space at once.
    SmallDisk(const files::Path& cache, std::uint64_t room) : room(room) {
        disk::set_free_bytes_reader([this, cache](const files::Path&) {
            std::uint64_t used = 0;
            files::walk(cache, [&](const files::Entry& file) {
                // Only regular files take room; folders and links count for nothing.
                if (S_ISREG(file.status.st_mode)) used += static_cast<std::uint64_t>(file.status.st_size);
            });
            // `room` is read anew on each call, so a test can enlarge or shrink the disk midway.
            const std::uint64_t size = disk::kept_for_the_save + this->room;
            // The min keeps the unsigned subtraction from wrapping: a cache larger than the disk
            // leaves 0 bytes free, not a huge number.
            return std::optional(size - std::min(size, used));
        });
    }
    // Puts the real reader back before `this` becomes invalid.
    ~SmallDisk() { disk::set_free_bytes_reader({}); }

    std::uint64_t room;
};

const std::string table = "tables/extra.txt";
// `second` is 1200 bytes with two different halves. A cut body ends after 600 bytes, just where
// the letters change, so a rest put in the wrong place cannot pass for the whole.
const std::string first = "the first edition", second = std::string(600, 'a') + std::string(600, 'b');

class UpdateTest : public GameTest {
protected:
    static ResmgrNative& manager() { return ResmgrNative::Instance(); }
    files::Path cached(const std::string& name) const { return data_folder() / "vercache" / Const::RES_GROUP() / name; }
    // Null when no list names the file, which several tests use to show that a line or a list was
    // refused.
    static std::shared_ptr<ResInfo> entry(const std::string& name) {
        return manager().GetResInfo(Const::RES_GROUP(), name);
    }
    // Tasks and runners are added up, so work that is queued and work that is under way both keep
    // this false.
    static bool idle() { return manager().taskCount() + manager().runnerCount() == 0; }

    bool settle() { return wait_until(idle, 60); }

    /// What a start of the app does: all state is built anew from the lists on disk.
    void update(bool online = true) {
        UpdateHelper::Instance().BeginUpdate(server.pattern(), {Const::RES_GROUP(), "music"}, 5, online);
        ASSERT_TRUE(settle());
    }

    // Leaves version 1 in the cache, with one request each for the index, the list and the file.
    // Later counts of requests start from there.
    void install_first_edition() {
        server.publish(1, {{table, first}});
        update();
        ASSERT_EQ(files::read(cached(table)), first);
    }

    ResourceServer server;
};

TEST_F(UpdateTest, TheShippedListsBelongToThisVersionOfTheApp) {
    update(false);
    EXPECT_TRUE(manager().CheckGroupExist(Const::RES_GROUP()));
    EXPECT_TRUE(manager().CheckGroupExist("music"));
    const auto infos = logged.take_infos();
    EXPECT_THAT(infos, testing::Not(Contains(HasSubstr("不匹配"))));
    EXPECT_THAT(infos, Contains("[INFO]--Resmgr Native Remote Url: " + server.pattern() +
                                " TaskMaxCount 5  CheckRemote False"));
    // Offline, the lists come from the app itself and the server is not even asked for its index.
    EXPECT_THAT(server.requests(Const::FILE_VERSION()), IsEmpty());
}

TEST_F(UpdateTest, DownloadsWhatChangedAndRemembersIt) {
    // The name is full of characters that mean something in a URL. Left unescaped, "%41" would
    // reach the server as "A", and "#" or "?" would cut the path short.
    const std::string odd = "tables/a b#c?d%41&é.txt";
    server.publish(1, {{table, first}, {odd, "odd"}, {"Thumbs.db", "x"}});
    update();
    EXPECT_EQ(files::read(cached(odd)), "odd");
    // Thumbs.db is in the published list, yet it is not requested.
    EXPECT_THAT(server.requests(server.file_path("Thumbs.db")), IsEmpty());

    update();
    EXPECT_EQ(server.requests(server.list_path()).size(), 1u) << "the same version needs no list";

    server.publish(2, {{table, second}, {odd, "odd"}});
    update();
    EXPECT_EQ(files::read(cached(table)), second);
    // The hash of this file is the same in both editions, so the new list causes no second
    // download.
    EXPECT_EQ(server.requests(server.file_path(odd)).size(), 1u);

    server.publish(1, {{table, first}});
    update();
    // The entry still has the hash and size of version 2, although the server now offers version
    // 1.
    EXPECT_EQ(entry(table)->ToString(), table + "|" + ListHash(second) + "|1200|2") << "an older server is ignored";
}

TEST_F(UpdateTest, ResumesACutDownloadEvenWithoutACheck) {
    server.publish(1, {{table, second}});
    // The server announces 1200 bytes and closes after 600, which stay behind as the ".temp" part.
    server.misbehave(server.file_path(table), Fault::cut_body);
    update();
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("The download of " + server.file_path(table))));
    EXPECT_FALSE(manager().CheckFileExist(Const::RES_GROUP(), table));

    server.misbehave("", Fault::none);
    update(false);
    // The first request asks for the whole file and the second for what follows byte 599. The
    // second comes from a start without a check, so the unfinished file was remembered in the list
    // on disk.
    EXPECT_THAT(server.requests(server.file_path(table)), ElementsAre("", "bytes=600-"));
    EXPECT_EQ(files::read(cached(table)), second);
    EXPECT_FALSE(exists(cached(table + ".temp")));
}

TEST_F(UpdateTest, AnIgnoredRangeStartsTheFileAfresh) {
    server.publish(1, {{table, second}});
    // The server answers with the whole file instead of the rest. Appending it to these 300 bytes
    // would give 1500, so the part has to be overwritten from its beginning.
    files::write(cached(table + ".temp"), second.substr(0, 300));
    server.misbehave(server.file_path(table), Fault::ignores_range);
    update();
    EXPECT_THAT(server.requests(server.file_path(table)), ElementsAre("bytes=300-"));
    EXPECT_EQ(files::read(cached(table)), second);
}

TEST_F(UpdateTest, AnAnswerThatIsNeitherTheFileNorItsRestLeavesThePartAsItWas) {
    int version = 0;
    for (const auto& [fault, error] :
         {std::pair(Fault::odd_status, "unexpected status 203"),
          std::pair(Fault::not_modified, "unexpected status 304"),
          std::pair(Fault::no_content, "unexpected status 204"),
          std::pair(Fault::bare_redirect, "unexpected status 302"),
          std::pair(Fault::other_range, "holds bytes 0-1199/1200, not the bytes from 300"),
          std::pair(Fault::unnamed_range, "holds no Content-Range, not the bytes from 300")}) {
        // A name of its own for each fault keeps the recorded requests and the partial files of
        // the rounds apart.
        const std::string name = fmt::format("file{}.txt", ++version);
        server.publish(version, {{name, second}});
        files::write(cached(name + ".temp"), second.substr(0, 300));
        server.misbehave(server.file_path(name), fault);
        update();
        EXPECT_THAT(logged.take_errors(),
                    ElementsAre(AllOf(HasSubstr("The download of " + server.file_path(name)), HasSubstr(error))));
        // The error must not cost the bytes already there: no part of the wrong answer is appended
        // and nothing is cut off.
        EXPECT_EQ(files::read(cached(name + ".temp")), second.substr(0, 300)) << error;

        server.misbehave("", Fault::none);
        update(false);
        // Both requests begin at byte 300, so the retry built on the part that the fault had left
        // untouched.
        EXPECT_THAT(server.requests(server.file_path(name)), ElementsAre("bytes=300-", "bytes=300-"));
        EXPECT_EQ(files::read(cached(name)), second) << error;
    }
}

TEST_F(UpdateTest, AFileListedWithoutAHashMustHaveItsListedSize) {
    const std::string name = "big/nohash.bytes", listed(3000, 'n');
    // The line has an empty hash and the size 3000, so the size is the one thing a download can be
    // checked against.
    server.publish(1, {{table, first}}, name + "|@3000\r\n");
    server.serve(name, listed);
    // The body runs 1 MiB over and its length is not announced, so the excess shows only while the
    // bytes arrive.
    server.misbehave(server.file_path(name), Fault::too_long);
    update();
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("passes 3000 bytes, the size in its version list")));
    server.misbehave("", Fault::none);
    // Now one byte is missing: 2999 of 3000. With no hash this is still a mismatch, and neither
    // the file nor its part is kept.
    server.serve(name, listed.substr(1));
    update();
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("the file does not match its version list")));
    EXPECT_FALSE(exists(cached(name)));
    EXPECT_FALSE(exists(cached(name + ".temp")));
    EXPECT_TRUE(entry(name)->needupdate);

    server.serve(name, listed);
    update();
    EXPECT_EQ(files::read(cached(name)), listed);
    // The list had no hash, so the entry now has the one computed from the downloaded bytes.
    EXPECT_EQ(entry(name)->ToString(), name + "|" + ListHash(listed) + "|3000|2");

    // A file that no list names may have any size.
    server.serve("big/asked.bytes", std::string(5000, 'a'));
    // Starts as a text, because an empty error means success: without it, a callback that never
    // ran would look like a good download.
    ResError downloaded = "no answer";
    manager().Download(Const::RES_GROUP(), "big/asked.bytes",
                       [&](ResInfo&, const ResError& error) { downloaded = error; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(downloaded, std::nullopt);
    EXPECT_EQ(files::read(cached("big/asked.bytes")), std::string(5000, 'a'));
}

TEST_F(UpdateTest, AFileListedEmptyWithoutAHashMustBeEmpty) {
    // Listed, so not a file asked for by its path, which may have any size.
    const std::vector<std::string> names = {"big/zero.bytes", "big/bare.bytes"};
    // The same meaning in both notations, size after "@" and size in a field of its own. Zero is a
    // real size here and must not be read as "size unknown".
    server.publish(1, {{table, first}}, names[0] + "|@0\r\n" + names[1] + "||0\r\n");
    for (const auto& name : names) server.serve(name, std::string(5000, 'z'));
    update();
    EXPECT_THAT(logged.take_warnings(), Each(HasSubstr("passes 0 bytes, the size in its version list")));
    for (const auto& name : names) {
        EXPECT_FALSE(exists(cached(name))) << name;
        EXPECT_TRUE(entry(name)->needupdate) << name;
        // With the right, empty body on the server, the next update can finish what the first one
        // refused.
        server.serve(name, "");
    }
    update();
    EXPECT_THAT(logged.take_errors(), IsEmpty());
    for (const auto& name : names) {
        EXPECT_EQ(files::read(cached(name)), "") << name;
        EXPECT_FALSE(entry(name)->needupdate) << name;
    }
}

TEST_F(UpdateTest, ASizeThatNoFileHasLeavesOutItsLineAlone) {
    // 536870913 bytes is one more than a file of this game may have, so no download of it could be kept.
    server.publish(1, {{table, first}},
                   "big/a.bytes|h|2147483648\r\nbig/b.bytes|h@9223372036854775808\r\nbig/c.bytes|h|-1\r\n"
                   "big/d.bytes|@536870913\r\n");
    update();
    EXPECT_THAT(
        logged.take_warnings(),
        ElementsAre(HasSubstr("ignored:big/a.bytes 2147483648"), HasSubstr("ignored:big/b.bytes 9223372036854775808"),
                    HasSubstr("ignored:big/c.bytes -1"), HasSubstr("ignored:big/d.bytes 536870913")));
    // The good line of the same list still takes effect; the four bad ones are dropped one by one.
    EXPECT_EQ(files::read(cached(table)), first);
    EXPECT_FALSE(entry("big/a.bytes"));
    EXPECT_FALSE(entry("big/d.bytes"));
}

TEST_F(UpdateTest, AListWithANumberThatIsNoCountOrSizeIsRefusedSayingWhy) {
    int version = 0;
    for (const auto& [line, refusal] :
         {std::pair("big/a.bytes|h|abc\r\n", "\"abc\" is not a whole number"),
          std::pair("Ver:2|FileCount:99999999999999\r\n", "\"99999999999999\" is out of range")}) {
        // Unlike a size that is a number but out of bounds, these lines make the whole list
        // unusable. The version rises each round, so the new list is really fetched.
        server.publish(++version, {{table, first}}, line);
        update();
        EXPECT_THAT(logged.take_warnings(), Contains(AllOf(HasSubstr(server.list_path()), HasSubstr(refusal))));
        // Even the valid line for `table` is not taken over from a refused list.
        EXPECT_FALSE(entry(table)) << refusal;
    }
}

TEST_F(UpdateTest, AnIndexWithANumberThatIsNoCountOrVersionIsRefusedSayingWhy) {
    install_first_edition();
    server.publish(2, {{table, second}});
    for (const auto& [index, refusal] :
         {std::pair(std::string("Ver:99999999999999\n"), "\"99999999999999\" is out of range"),
          std::pair("Ver:3\n" + Const::RES_GROUP() + "|h|x\n", "\"x\" is not a whole number")}) {
        // Replaces only the index; the list and file of version 2 are in place on the server the
        // whole time.
        server.serve_index(index);
        update();
        EXPECT_THAT(logged.take_warnings(), ElementsAre(AllOf(HasSubstr(Const::FILE_VERSION()), HasSubstr(refusal))));
        // The one request is from installing the first edition. A refused index leads to no
        // request for a list.
        EXPECT_EQ(server.requests(server.list_path()).size(), 1u) << refusal;
    }
    // Publishing again writes a proper index, and the update then goes through as if nothing had
    // happened.
    server.publish(2, {{table, second}});
    update();
    EXPECT_EQ(files::read(cached(table)), second);
}

TEST_F(UpdateTest, AFileListedAsEmptyIsDownloadedOnce) {
    const std::string empty = "tables/empty.txt";
    server.publish(1, {{empty, ""}, {table, first}});
    update();
    EXPECT_THAT(logged.take_errors(), IsEmpty());
    EXPECT_EQ(files::read(cached(empty)), "");
    EXPECT_FALSE(entry(empty)->needupdate);
    update(false);
    // One request in two updates: an empty file in the cache counts as present.
    EXPECT_THAT(server.requests(server.file_path(empty)), ElementsAre(""));
}

TEST_F(UpdateTest, APartOfAnotherEditionIsThrownAway) {
    int version = 0;
    // "stale" is resumed at byte 5, so the total reaches the right 1200 bytes but the hash does
    // not fit. The other leftover is 1208 bytes, already more than the list allows.
    for (const std::string& leftover : {std::string("stale"), second + "too long"}) {
        const std::string name = fmt::format("file{}.txt", ++version);
        server.publish(version, {{name, second}});
        files::write(cached(name + ".temp"), leftover);
        update();
        EXPECT_EQ(logged.take_errors().size(), 1u);
        EXPECT_FALSE(exists(cached(name)));
        // The bad part is gone after the failure, so this update begins from nothing and succeeds.
        update();
        EXPECT_EQ(files::read(cached(name)), second);
    }
}

TEST_F(UpdateTest, APartHoldingEveryListedByteIsCheckedAndPutInPlace) {
    // What a kill between the last byte and the move into place leaves, of this edition or of another of its size. On
    // a line with no hash, nothing can tell the two apart, so the part is never taken unasked.
    int version = 0;
    // `asked` holds the Range headers expected. A whole part with the right hash needs no request,
    // also when it is empty. One with the wrong hash, or with no hash to compare, costs one
    // request for the whole file.
    for (const auto& [listed, leftover, hashed, asked] :
         {std::tuple(second, second, true, std::vector<std::string>{}),
          std::tuple(std::string(), std::string(), true, std::vector<std::string>{}),
          std::tuple(second, std::string(1200, 'c'), true, std::vector<std::string>{""}),
          std::tuple(std::string("new"), std::string("old"), false, std::vector<std::string>{""})}) {
        const std::string name = fmt::format("file{}.txt", ++version);
        if (hashed) {
            server.publish(version, {{name, listed}});
        } else {
            server.publish(version, {}, fmt::format("{}|@{}\r\n", name, listed.size()));
            server.serve(name, listed);
        }
        files::write(cached(name + ".temp"), leftover);
        update();
        // An empty `asked` means that the server saw no request for the file at all.
        EXPECT_THAT(server.requests(server.file_path(name)), testing::ElementsAreArray(asked)) << version;
        EXPECT_EQ(files::read(cached(name)), listed) << version;
        EXPECT_FALSE(exists(cached(name + ".temp"))) << version;
        EXPECT_EQ(entry(name)->ToString(), name + "|" + ListHash(listed) + "|" + std::to_string(listed.size()) + "|2");
    }
}

TEST_F(UpdateTest, AFileThatCannotBePutInPlaceIsAnErrorAndIsFetchedAgain) {
    // A folder stands at the final name, whether the file came now or was saved whole by an earlier run.
    int version = 0;
    for (const bool saved : {false, true}) {
        const std::string name = fmt::format("file{}.txt", ++version);
        server.publish(version, {{name, second}});
        // The folder is not empty, so it cannot be cleared away by a plain remove either.
        std::filesystem::create_directories(cached(name) / "inside");
        if (saved) files::write(cached(name + ".temp"), second);
        update();
        EXPECT_THAT(logged.take_errors(),
                    ElementsAre(AllOf(HasSubstr("SafeRenameFile failed"),
                                      HasSubstr("cannot be moved to " + cached(name).string() + ": Is a directory")),
                                HasSubstr("failed: the file cannot be replaced")))
            << saved;
        EXPECT_TRUE(entry(name)->needupdate) << saved;
        // The downloaded bytes are dropped too, so the next update begins anew once the folder is
        // out of the way.
        EXPECT_FALSE(exists(cached(name + ".temp"))) << saved;

        std::filesystem::remove_all(cached(name));
        update();
        EXPECT_EQ(files::read(cached(name)), second) << saved;
    }
}

struct BadCase {
    const char* name;
    // The value is used as an index into `paths` in the test below, so the order here and there
    // must agree.
    enum { index, list, file } target;
    Fault fault;
    // How often the path is requested during the faulty update; a stalled request is repeated
    // until the third has failed.
    std::size_t attempts = 1;
    const char* warning = nullptr;  ///< Of a fault that is logged as one warning and no error.
};

constexpr const char* stalled = "stalled 3 times and is given up";

class BadServerTest : public UpdateTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadServerTest, LeavesTheOldFileAndTriesAgainNextTime) {
    install_first_edition();
    server.publish(2, {{table, second}});
    // Same order as the enumerators of BadCase: index, list, file.
    const std::string paths[] = {Const::FILE_VERSION(), server.list_path(), server.file_path(table)};
    const std::string& path = paths[GetParam().target];
    server.misbehave(path, GetParam().fault);
    // Must be set before the update, because the stalls are measured in game time, and three of
    // them in a row are waited out here.
    set_time_scale(stall_time_scale);
    update();
    // Taking empties the log, so both kinds are kept in variables and checked several times.
    const auto warnings = logged.take_warnings(), errors = logged.take_errors();
    // Each fault is told, and names the file that it spoils, not only its escaped URL.
    EXPECT_THAT(warnings.size() + errors.size(), testing::Gt(0u));
    for (const auto* lines : {&warnings, &errors}) {
        // Holds for warnings and errors alike: the path is named, and the access token from the
        // URL appears in none of them.
        EXPECT_THAT(*lines, Each(AllOf(HasSubstr(path), Not(HasSubstr(ResourceServer::token)))));
    }
    if (GetParam().warning) {
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(GetParam().warning)));
        EXPECT_THAT(errors, IsEmpty());
    }
    // A stall is no fault of the file, so it is named by its path.
    if (GetParam().attempts > 1) {
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(path)));
    }
    // The extra 1 is the request made when the first edition was installed.
    EXPECT_EQ(server.requests(path).size(), 1 + GetParam().attempts);
    EXPECT_EQ(files::read(cached(table)), first);
    // The entry still counts as downloaded, since the old file remains usable while the new one is
    // due.
    EXPECT_EQ(entry(table)->state, ResState_UseDownloaded);

    server.misbehave("", Fault::none);
    update();
    EXPECT_EQ(files::read(cached(table)), second);
    EXPECT_FALSE(entry(table)->needupdate);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadServerTest,
    testing::Values(BadCase{"FileNotFound", BadCase::file, Fault::not_found},
                    BadCase{"FileCut", BadCase::file, Fault::cut_body},
                    BadCase{"FileWrongHash", BadCase::file, Fault::wrong_bytes},
                    BadCase{"FileEmpty", BadCase::file, Fault::empty_body},
                    BadCase{"FileNeverComes", BadCase::file, Fault::never_answers, 3, stalled},
                    BadCase{"FileStalls", BadCase::file, Fault::stalls_midway, 3, stalled},
                    BadCase{"FileTooLong", BadCase::file, Fault::too_long, 1,
                            "passes 1200 bytes, the size in its version list, and is refused"},
                    BadCase{"ListNotFound", BadCase::list, Fault::not_found},
                    BadCase{"ListCut", BadCase::list, Fault::cut_body},
                    BadCase{"ListEmpty", BadCase::list, Fault::empty_body},
                    BadCase{"ListStalls", BadCase::list, Fault::stalls_midway, 3, stalled},
                    BadCase{"ListHuge", BadCase::list, Fault::huge, 1, "larger than 4194304 bytes"},
                    BadCase{"IndexNotFound", BadCase::index, Fault::not_found},
                    BadCase{"IndexEmpty", BadCase::index, Fault::empty_body, 1, "is refused: the answer from"},
                    BadCase{"IndexNeverComes", BadCase::index, Fault::never_answers, 3, stalled},
                    BadCase{"IndexHuge", BadCase::index, Fault::huge, 1, "larger than 4194304 bytes"}),
    [](const auto& info) { return info.param.name; });

TEST_F(UpdateTest, ADownloadCountsWhatIsAlreadyOnDiskAgainstItsListedSize) {
    files::write(cached(table + ".temp"), std::string(600, 'a'));
    // 600 bytes are on disk and 1200 are allowed. With 206 they count, so 601 more make 1201; with
    // 200 the file starts afresh, so it takes 1201 to pass the limit. Each status is tried with an
    // announced length and with a block of data.
    for (const auto& [status, announced, block] :
         {std::tuple(206, 601, 0), std::tuple(206, 0, 601), std::tuple(200, 1201, 0), std::tuple(200, 0, 1201)}) {
        DownloadTaskHandler handler(cached(table), 1200);
        const auto options = handler.RequestOptions();
        const auto length = announced ? std::optional<std::uint64_t>(announced) : std::nullopt;
        // The comma runs both calls in one statement: an announced length is refused by
        // `on_start`, an unannounced one only when `on_data` sees the block.
        EXPECT_THROW((options.on_start(status, length), options.on_data(std::string(block, 'b'))), std::length_error)
            << status << " " << announced << " " << block;
        EXPECT_TRUE(handler.TooLarge());
    }
    DownloadTaskHandler handler(cached(table), 1200);
    const auto options = handler.RequestOptions();
    options.on_start(206, 600);
    // 600 and 600 make exactly 1200, which is still allowed.
    EXPECT_TRUE(options.on_data(std::string(600, 'b')));
}

TEST_F(UpdateTest, ADownloadLeavesTheSaveItsRoomCountingWhatTheOthersUnderWayAnnounced) {
    // The number does not change when files are written, so the sums below depend only on what the
    // handlers themselves account for.
    disk::set_free_bytes_reader([](const files::Path&) { return disk::kept_for_the_save + 1000; });
    DownloadTaskHandler announced(cached("a"), 1200), unannounced(cached("b"), 1200);
    // This sets 600 of the 1000 bytes aside, which leaves 400 for the others.
    announced.RequestOptions().on_start(200, 600);
    const auto options = unannounced.RequestOptions();
    options.on_start(200, std::nullopt);
    EXPECT_TRUE(options.on_data(std::string(400, 'b')));
    // 401 bytes are one more than the 400 that are not spoken for; the block of 400 before it just
    // fitted.
    EXPECT_THROW(options.on_data(std::string(401, 'b')), std::runtime_error);
    ASSERT_TRUE(unannounced.RefusedForRoom());
    EXPECT_EQ(unannounced.RefusedForRoom()->wanted, 401);
    EXPECT_EQ(unannounced.RefusedForRoom()->free, disk::kept_for_the_save + 400);
    {
        DownloadTaskHandler late(cached("c"), 1200);
        // An announced length is held against the same 400 bytes before any data comes. The
        // handler that made the reservation is not affected.
        EXPECT_THROW(late.RequestOptions().on_start(206, 401), std::runtime_error);
        EXPECT_FALSE(announced.RefusedForRoom());
    }
    // What has been written takes its room on the disk itself.
    EXPECT_TRUE(announced.RequestOptions().on_data(std::string(600, 'a')));
    DownloadTaskHandler after(cached("d"), 1200);
    // Nothing is set aside any more, and the reader still reports 1000 bytes, so an announcement
    // of all 1000 passes.
    EXPECT_NO_THROW(after.RequestOptions().on_start(200, 1000));
    disk::set_free_bytes_reader({});
}

TEST_F(UpdateTest, DownloadsLeaveTheRoomThatTheSaveNeedsAndComeWhenThereIsRoom) {
    const files::Path cache = data_folder() / "vercache";
    // Two files take 2400 bytes and leave at most 1000, less than the 1200 that a third would
    // need.
    SmallDisk disk(cache, 2 * 1200 + 1000);  // Two of the files, and the lists.
    ResourceServer::Files published;
    for (const char name : std::string("abcd")) published[fmt::format("tables/{}.txt", name)] = std::string(1200, name);
    server.publish(1, published);
    update();
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::recursive_directory_iterator(cache)) {
        if (file.path().parent_path().filename() == "tables") kept.push_back(file.path().filename());
    }
    // Only finished files may lie there; a refused download must leave no ".temp" behind.
    EXPECT_THAT(kept, testing::UnorderedElementsAre(testing::EndsWith(".txt"), testing::EndsWith(".txt")));
    // Two files were refused, but a run warns about it once.
    EXPECT_THAT(logged.take_warnings(),
                ElementsAre(AllOf(HasSubstr("The download cache " + cache.string() + " takes no more: "),
                                  HasSubstr(" wants 1200 bytes"))));

    // The reader sees the new value on its next call, so the same disk suddenly has room for the
    // other two files.
    disk.room = 1 << 20;
    update();
    for (const auto& [name, bytes] : published) EXPECT_EQ(files::read(cached(name)), bytes) << name;
}

TEST_F(UpdateTest, ACacheOnADiskOfItsOwnKeepsNoRoomThereForTheSave) {
    // mkdtemp replaces the X's in this very string, which therefore cannot be const.
    std::string other = "/dev/shm/skerry-XXXXXX";
    struct stat here {
    }, there{};
    // Different device numbers prove that the two folders lie on different disks; without that the
    // test has nothing to show.
    if (!::mkdtemp(other.data()) || ::stat(data_folder().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no other disk at /dev/shm";
    const files::Path cache = data_folder() / "vercache";
    // A room maker that frees nothing keeps the cache from being emptied during the test.
    disk::set_room_maker([] { return std::uint64_t{0}; }, data_folder());
    std::uint64_t room = 0;  // Beside what downloads leave free on a disk that is not the save's.
    disk::set_free_bytes_reader([&](const files::Path&) { return disk::kept_on_other_disks + room; });
    int version = 0;
    // The reader reports 1048576 bytes plus `free`. On the disk of the save that is far below the
    // 16777216 kept there, so 1200 bytes are refused. On the other disk 2000 are left to use,
    // which is enough, and then 1000, which is not.
    for (const auto& [elsewhere, free, refusal] :
         {std::tuple(false, 2000,
                     "and the disk has 1050576 left beside the downloads under way, of which it keeps "
                     "16777216 for the saved game"),
          std::tuple(true, 2000, ""),
          std::tuple(true, 1000,
                     "and its disk, which is not the saved game's, has 1049576 left beside the downloads "
                     "under way, of which it keeps 1048576 free")}) {
        // Runs once, at the first row that is elsewhere: the cache becomes a link to the other
        // disk and stays one.
        if (elsewhere && !std::filesystem::is_symlink(cache)) {
            std::filesystem::remove_all(cache);
            std::filesystem::create_symlink(other, cache);
        }
        room = free;
        const std::string name = fmt::format("file{}.txt", ++version);
        server.publish(version, {{name, second}});
        update();
        // Only the first refusal of a run is a warning.
        auto told = logged.take_warnings();
        // Later refusals are logged as infos, so both kinds are gathered before they are compared.
        std::ranges::copy_if(logged.take_infos(), std::back_inserter(told),
                             [](const std::string& line) { return line.find("takes no more") != line.npos; });
        // True when the text is not empty: its first character is then not the terminating zero.
        if (*refusal) {
            EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr(name + " wants 1200 bytes"), HasSubstr(refusal))));
            EXPECT_FALSE(exists(cached(name))) << version;
        } else {
            EXPECT_THAT(told, IsEmpty());
            EXPECT_EQ(files::read(cached(name)), second) << version;
        }
    }
    disk::set_free_bytes_reader({});
    disk::set_room_maker({});
    // Removes the link alone; the folder it points to is cleared by the next line.
    std::filesystem::remove(cache);
    std::filesystem::remove_all(other);
}

/// No file can grow beyond `bytes` until room is made, which empties the cache.
class FullUntilRoomIsMade {
public:
    // The maker keeps `this`, which is why copying is forbidden. It lifts the limit before it
    // empties the cache, so the write that asked for room can succeed when it is tried again.
    explicit FullUntilRoomIsMade(rlim_t bytes) : full_(std::in_place, bytes) {
        disk::set_room_maker([this] {
            ++calls;
            full_.reset();
            return EmptyCache();
        });
    }
    // The maker is removed first, and then the limit, if nobody has asked for room, ends with its
    // member.
    ~FullUntilRoomIsMade() { disk::set_room_maker({}); }
    FullUntilRoomIsMade(const FullUntilRoomIsMade&) = delete;
    FullUntilRoomIsMade& operator=(const FullUntilRoomIsMade&) = delete;

    int calls = 0;

private:
    std::optional<FileSizeLimit> full_;
};

TEST_F(UpdateTest, ASaveThatFailsForWantOfRoomEmptiesTheCacheAndGoesThrough) {
    install_first_edition();
    SmallDisk disk(data_folder() / "vercache", 0);
    {
        // With a limit of 0 no file can grow at all, so the first write of the save is bound to
        // fail and ask for room.
        const FullUntilRoomIsMade full(0);
        platform::prefs::set_int("gold", 7);
        step();
    }
    EXPECT_THAT(logged.take_warnings(),
                Contains(HasSubstr("The saved game needed room, so the download cache " +
                                   (data_folder() / "vercache").string() + " was emptied, which freed ")));
    EXPECT_FALSE(exists(cached(table)));
    // The manager must know about the loss as well, not just the disk.
    EXPECT_FALSE(manager().CheckFileExist(Const::RES_GROUP(), table));
    quit_and_reopen();
    // Read back after reopening, so the value comes from the saved file and not from memory.
    EXPECT_EQ(platform::prefs::get_int("gold"), 7);

    disk.room = 1 << 20;
    update();
    EXPECT_EQ(files::read(cached(table)), first);
}

TEST_F(UpdateTest, AnotherFileOfTheGameThatWantsRoomIsNamed) {
    install_first_edition();
    const SmallDisk disk(data_folder() / "vercache", 0);
    const files::Path file = data_folder() / "notifications.json";
    {
        const FullUntilRoomIsMade full(0);
        files::write(file, "{}");
        // One call is enough: the write goes through at the second try.
        EXPECT_EQ(full.calls, 1);
    }
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr(file.string() + " needed room, so the download cache")));
    EXPECT_EQ(files::read(file), "{}");
    EXPECT_FALSE(exists(cached(table)));
}

TEST_F(UpdateTest, ListsWrittenAfterRoomWasMadeShowTheCacheAsItIsThen) {
    // A short name makes the group's list shorter than the index, which is written after it.
    const std::string name = "t";
    const files::Path cache = data_folder() / "vercache", list = cache / server.list_path(),
                      index = cache / "vercache.ver.txt";
    SmallDisk disk(cache, 1 << 20);
    int version = 0;
    // The room is wanted by the list of the group, or by the index once that list has been written.
    for (const bool by_index : {false, true}) {
        server.publish(++version, {{name, first}});
        update();
        ASSERT_EQ(files::read(cached(name)), first);
        // The index must be the longer file by more than one byte. A limit one byte below its size
        // then lets the list through and stops the index.
        ASSERT_LT(file_size(list) + 1, file_size(index));
        disk.room = 0;
        {
            // An update check that changes no file still writes the lists.
            FullUntilRoomIsMade full(by_index ? file_size(index) - 1 : 0);
            // Only the version changes. The hash is the same, so no file is downloaded and the
            // lists are all there is to write.
            server.publish(++version, {{name, first}});
            update();
            EXPECT_EQ(full.calls, 1);
        }
        EXPECT_THAT(logged.take_warnings(), Contains(HasSubstr("The cached version lists needed room, so the download "
                                                               "cache " +
                                                               cache.string() + " was emptied")));
        EXPECT_FALSE(exists(cached(name)));
        // The file is gone, so the list has it marked for a download.
        EXPECT_EQ(files::read(list), fmt::format("Ver:{}|FileCount:1\n{}|{}|{}|{}\n", version, name, ListHash(first),
                                                 first.size(), ResState_UseRemote + ResState_NeedUpdate))
            << by_index;
        // Making room must not cost the update either: the index carries the new version.
        EXPECT_THAT(files::read(index), testing::Optional(testing::StartsWith(fmt::format("Ver:{}\n", version))));
        disk.room = 1 << 20;
    }
}

TEST_F(UpdateTest, AFileEmptiedForItsOwnListIsNotTakenForDownloaded) {
    const std::string name = "t";
    server.publish(1, {{name, "abc"}});
    // The file is listed but cannot be fetched, so the entry exists while the cache lacks the
    // file.
    server.misbehave(server.file_path(name), Fault::not_found);
    update();
    logged.take_errors();
    server.misbehave("", Fault::none);
    // The download has the room that it needs, and then the disk is short of it.
    disk::set_free_bytes_reader([&](const files::Path&) {
        // There is 1 MiB to spare until the file stands at its final name; from then on the disk
        // is one byte short of what the save needs.
        return exists(cached(name)) ? disk::kept_for_the_save - 1 : disk::kept_for_the_save + (1 << 20);
    });
    ResError error;
    {
        // The file has 3 bytes, while the first line of the list, "Ver:1|FileCount:1", is already
        // 17 bytes long.
        const FullUntilRoomIsMade full(16);  // The file fits, but its list does not.
        manager().Download(Const::RES_GROUP(), name, [&](ResInfo&, const ResError& failure) { error = failure; });
        ASSERT_TRUE(settle());
        EXPECT_EQ(full.calls, 1);
    }
    disk::set_free_bytes_reader({});
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("The cached version lists needed room")));
    // The download itself succeeded, but its file was removed before the answer, so the caller
    // gets an error and not a path to nothing.
    EXPECT_EQ(error, "it was removed to make room for its version list");
    EXPECT_FALSE(exists(cached(name)));
    EXPECT_EQ(entry(name)->state, ResState_UseRemote);
    EXPECT_TRUE(entry(name)->needupdate);
}

TEST_F(UpdateTest, TheCacheGivesWayToTheSaveButKeepsTheDownloadsUnderWay) {
    install_first_edition();
    // Large enough to come in several blocks, so that the partial file is there when the cache is emptied.
    const std::string large(256 << 10, 'c');
    server.publish(2, {{table, large}});
    const auto empty_cache = EmptyCache;
    // The save fails for want of room once the download has begun to write its file.
    const files::Path partial = cached(table) += ".temp";
    bool emptied = false;
    disk::set_free_bytes_reader([&](const files::Path&) {
        // The reader serves as a hook into the running download. The flag is set before the cache
        // is emptied, because emptying asks for the free space itself and would otherwise end up
        // here again.
        if (exists(partial) && !std::exchange(emptied, true)) {
            EXPECT_GT(empty_cache(), 0u);
            // The first edition is removed, but the part that is being written stays.
            EXPECT_TRUE(exists(partial));
        }
        // No value means that the free space is unknown, and the download is not held back by it.
        return std::optional<std::uint64_t>();
    });
    update();
    disk::set_free_bytes_reader({});
    EXPECT_TRUE(emptied);
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("The game's files needed room, so the download cache")));
    // Compared outside EXPECT_EQ, so a failure does not print 256 KiB.
    EXPECT_TRUE(files::read(cached(table)) == large);
    EXPECT_EQ(entry(table)->state, ResState_UseDownloaded);
}

TEST_F(UpdateTest, ACompletePartWaitingForItsTurnOutlivesTheCacheGivingWay) {
    // Two downloads taken whole from their partial files are answered one a frame; the cache gives way between.
    const std::vector<std::string> names = {"tables/a.txt", "tables/b.txt"};
    server.publish(1, {{names[0], second}, {names[1], second}});
    // Both parts are complete and have the right hash, so they are taken without a request.
    for (const auto& name : names) files::write(cached(name + ".temp"), second);
    // Started directly and not through `update`, which would wait until both downloads were
    // answered.
    UpdateHelper::Instance().BeginUpdate(server.pattern(), {Const::RES_GROUP(), "music"}, 5, true);
    const auto one_answered = [&] {
        // An entry can be missing until the new lists have been read, hence the check for null.
        return std::ranges::count_if(names, [](const auto& name) { return entry(name) && !entry(name)->needupdate; });
    };
    ASSERT_TRUE(wait_until([&] { return one_answered() > 0; }, 10));
    // The test needs the moment between the two answers: one file in place, the other still
    // waiting as a part.
    ASSERT_EQ(one_answered(), 1);
    const SmallDisk disk(data_folder() / "vercache", 1 << 20);  // What the emptying frees, whatever else the disk does.
    EXPECT_GT(EmptyCache(), 0u);
    ASSERT_TRUE(settle());
    logged.take_warnings();
    for (const auto& name : names) {
        // Whether a file was removed or came through, its state has to agree with the disk.
        EXPECT_EQ(entry(name)->state == ResState_UseDownloaded, exists(cached(name))) << name;
    }
    // Checked before the next update, which may well have to fetch the file that was removed.
    for (const auto& name : names) EXPECT_THAT(server.requests(server.file_path(name)), IsEmpty()) << name;
    update();
    for (const auto& name : names) EXPECT_EQ(files::read(cached(name)), second) << name;
}

TEST_F(UpdateTest, TheCacheGivesWayOnlyWhereItFreesRoomOnTheDiskOfTheSave) {
    install_first_edition();
    const files::TemporaryFolder elsewhere;
    const files::Path cache = data_folder() / "vercache", theirs = elsewhere.path() / "theirs.txt";
    files::write(theirs, std::string(1000, 't'));
    const auto empty_cache = EmptyCache;
    {
        // What is removed counts only as far as the disk gains room: here it gains none.
        disk::set_free_bytes_reader([](const files::Path&) { return std::optional<std::uint64_t>(1000); });
        EXPECT_EQ(empty_cache(), 0u);
        disk::set_free_bytes_reader({});
        EXPECT_FALSE(exists(cached(table)));
        EXPECT_THAT(logged.take_warnings(), IsEmpty());
        // What was removed is fetched again when it is wanted, whatever the disk gained.
        std::optional<std::string> loaded;
        // Asking for the text is enough to bring the file back; no new update is needed.
        manager().LoadAssetTextAsync(Const::RES_GROUP(), table, "tag",
                                     [&](const std::string& text, const std::string&) { loaded = text; });
        ASSERT_TRUE(wait_until([&] { return loaded.has_value(); }, 10));
        EXPECT_EQ(loaded, first);
        EXPECT_THAT(logged.take_errors(), IsEmpty());
    }
    // A link at the cache's name, or within it, is not followed.
    std::filesystem::remove_all(cache);
    std::filesystem::create_directories(cache / "group");
    files::write(cache / "group/ours.txt", "ours");
    // The link lies within the cache but leads outside, to a folder with 1000 bytes of somebody
    // else's.
    std::filesystem::create_symlink(elsewhere.path(), cache / "group/linked");
    SmallDisk disk(cache, 0);
    // Just the 4 bytes of "ours" are gained. The link disappears with its folder, and what it
    // leads to stays.
    EXPECT_EQ(empty_cache(), 4u);
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("was emptied, which freed 4 bytes")));
    EXPECT_FALSE(exists(cache / "group"));
    EXPECT_TRUE(files::read(theirs) == std::string(1000, 't'));
    std::filesystem::remove(cache);
    // Now the cache itself is the link. Nothing behind it may be removed, so both calls free 0
    // bytes, and the reason is logged once.
    std::filesystem::create_symlink(elsewhere.path(), cache);
    EXPECT_EQ(empty_cache(), 0u);
    EXPECT_EQ(empty_cache(), 0u);
    EXPECT_TRUE(files::read(theirs) == std::string(1000, 't'));
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("The game's files needed room, but the download cache " +
                                                              cache.string() + " is not emptied: it is a link")));
    std::filesystem::remove(cache);
}

TEST_F(UpdateTest, ListedNamesCannotLeaveTheCache) {
    const std::string absolute = data_folder() / "absolute.txt";
    // The names climb out at once, climb out from a subfolder, are absolute, contain a backslash,
    // or contain a zero byte. The last needs its length of 7 given, or the string would end after
    // "a".
    server.publish(1, {{"../x.txt", "x"},
                       {"a/../../../x.txt", "x"},
                       {absolute, "x"},
                       {"a\\b.txt", "x"},
                       {std::string("a\0b.txt", 7), "x"},
                       {table, first}});
    update();
    // One warning for each refused name; the good line of the list is kept.
    EXPECT_EQ(logged.take_warnings().size(), 5u);
    EXPECT_EQ(manager().verLocal->GetResInfoList(Const::RES_GROUP()).size(), 1u);
    EXPECT_EQ(files::read(cached(table)), first);
    // Walks the whole data folder, not just the cache, since an escaped file would lie beside it.
    // The content "x" marks the five.
    for (const auto& file : std::filesystem::recursive_directory_iterator(data_folder())) {
        if (!file.is_regular_file()) continue;
        EXPECT_NE(files::read(file.path()), "x") << file.path();
    }
    // A name handed in by code is checked as well, and is refused with an exception instead of a
    // warning.
    EXPECT_ANY_THROW(ResourceManager::SaveToCache("../x.txt", "x"));
    EXPECT_ANY_THROW(manager().Download(Const::RES_GROUP(), "../x.txt", {}));
}

TEST_F(UpdateTest, ASilentServerIsGivenUpAfterThreeSeconds) {
    server.publish(1, {});
    server.misbehave(Const::FILE_VERSION(), Fault::never_answers);
    std::vector<double> reports;
    set_time_scale(stall_time_scale);
    UpdateHelper::Instance();
    manager().BeginInit(
        server.pattern(), [&](const ResError&) { reports.push_back(game_time()); }, {"music"}, 5, true);
    ASSERT_TRUE(settle());
    // The callback runs twice: at about 3 s, while the request is still being tried, and at about
    // 15 s.
    EXPECT_THAT(reports, ElementsAre(testing::DoubleNear(3, 0.5), testing::DoubleNear(15, 1)));
}

TEST_F(UpdateTest, ADamagedCacheFallsBackToTheShippedLists) {
    install_first_edition();
    const files::Path list = data_folder() / "vercache" / server.list_path(),
                      index = data_folder() / "vercache/vercache.ver.txt";
    // The fields are separated with "@" where the list needs "|", so the line is one single field.
    files::write(list, "Ver:1|FileCount:1\nname@hash@1@2\n");
    update(false);
    // The shipped list does not know this file, which shows that the shipped one is in use.
    EXPECT_FALSE(entry(table));
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr(list.string() + " is refused, and the shipped list is "
                                                                              "used: too few fields")));

    files::write(index, "Ver:what\n");
    update();
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr(index.string() + " is refused, and the shipped lists are "
                                                                             "used: \"what\" is not a whole number")));
    // With the server at hand, the damaged index is replaced and the file counts as downloaded
    // again.
    EXPECT_EQ(entry(table)->state, ResState_UseDownloaded);
}

TEST_F(UpdateTest, TheCheckStillReportsWhenTheCacheCannotBeWritten) {
    // A regular file takes the place of the cache folder, so no list can be written below it.
    files::write(data_folder() / "vercache", "a file where the folder should be");
    server.publish(1, {{table, first}});
    int reports = 0;
    UpdateHelper::Instance();
    manager().BeginInit(
        server.pattern(), [&](const ResError&) { ++reports; }, {Const::RES_GROUP()}, 5, true);
    ASSERT_TRUE(settle());
    // The failed writes are logged, but the caller still gets its one report, and the new list is
    // used from memory.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(entry(table));
    EXPECT_THAT(logged.take_errors(), testing::Each(HasSubstr("cannot write")));
}

TEST_F(UpdateTest, ANewerShippedListWinsOverTheCache) {
    install_first_edition();
    // Set before the update, so version 5 from the app meets version 1 in the cache and on the
    // server.
    manager().localurl = data_folder() / "newer app";
    files::write(manager().localurl / Const::FILE_VERSION(), "Ver:5\n" + Const::RES_GROUP() + "|h|1\n");
    files::write(manager().localurl / server.list_path(), "Ver:5|FileCount:1\n" + table + "|h|3\n");
    update();
    // The last field is 1 here, where a downloaded file has 2: the entry comes from the list of
    // the app.
    EXPECT_EQ(entry(table)->ToString(), table + "|h|3|1");
}

TEST_F(UpdateTest, ShippedTablesWinAndALostDownloadIsFetchedAgain) {
    assets::replace_text("Tables/both", "shipped");
    server.publish(1, {{table, "\xEF\xBB\xBF" + first}, {"tables/both.txt", "downloaded"}});
    update();

    auto& texts = TextAssetManager::Instance();
    std::vector<int> answers;
    const auto note = [&](int index) { answers.push_back(index); };
    texts.Preload({"extra", "tables/both.txt", "nowhere", ""}, note);
    ASSERT_TRUE(settle());
    // Answers are positions in the request, or -1 for a failure. The shipped table (1) comes
    // first, then the failed "nowhere", then the empty name (3); "extra" (0) comes last, as it is
    // read from the cache.
    EXPECT_THAT(answers, ElementsAre(1, -1, 3, 0));
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("[tables/nowhere.txt-nowhere.txt]")));
    EXPECT_EQ(*texts.Load("both"), "shipped");
    // The downloaded file begins with a byte order mark, and the loaded text has lost it.
    EXPECT_EQ(*texts.Load("extra.txt"), first);

    // Without this the text would still be held in memory, and the missing file would go
    // unnoticed.
    texts.UnloadAll();
    remove(cached(table));
    texts.Preload({"extra"}, note);
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers.back(), -1);
    logged.take_errors();
    update();
    // The failed read marked the file for update, so it is fetched again although the version is
    // the same.
    EXPECT_TRUE(exists(cached(table)));
}

TEST_F(UpdateTest, ADownloadMissingFromTheCacheIsReadFromTheShippedCopyAndFetchedAgain) {
    const std::string unshipped = "tables/unshipped.txt";
    server.publish(1, {{table, first}, {unshipped, second}});
    update();
    // The app ships an older list, which names one of the two and has a copy of it.
    manager().localurl = data_folder() / "app";
    // Version 0 is older than the cached list, so that list stays in force and the shipped one
    // serves only as a fallback.
    files::write(manager().localurl / Const::FILE_VERSION(), "Ver:0\n" + Const::RES_GROUP() + "|h|1\n");
    files::write(manager().localurl / server.list_path(), "Ver:0|FileCount:1\n" + table + "|h|7\n");
    files::write(manager().localurl / server.file_path(table), "shipped");
    // Their list still calls them downloaded, as an older version could leave it once room had been made.
    remove(cached(table));
    remove(cached(unshipped));

    // A start without the server.
    UpdateHelper::Instance().BeginUpdate("", {Const::RES_GROUP()}, 5, false);
    ASSERT_TRUE(settle());
    // The app has a copy of `table`, so that is used meanwhile. The other file can come only from
    // the server. Both remain marked for update.
    EXPECT_EQ(entry(table)->state, ResState_UseLocal);
    EXPECT_EQ(entry(unshipped)->state, ResState_UseRemote);
    EXPECT_TRUE(entry(table)->needupdate && entry(unshipped)->needupdate);
    std::optional<std::string> text;
    manager().LoadTextAsset(Const::RES_GROUP(), table, "tag",
                            [&](const std::string& read, const std::string&) { text = read; });
    ASSERT_TRUE(wait_until([&] { return text.has_value(); }, 10));
    EXPECT_EQ(text, "shipped");

    update();
    EXPECT_EQ(files::read(cached(table)), first);
    EXPECT_EQ(files::read(cached(unshipped)), second);
    EXPECT_EQ(entry(table)->state, ResState_UseDownloaded);

    // Emptied for the save, the cache loses them in the same way.
    const SmallDisk disk(data_folder() / "vercache", 0);
    // Unlike above, the files are lost while the manager is running, and it has to correct the
    // states in memory itself.
    EmptyCache();
    logged.take_warnings();
    EXPECT_EQ(entry(table)->state, ResState_UseLocal);
    EXPECT_EQ(entry(unshipped)->state, ResState_UseRemote);
}

TEST_F(UpdateTest, TheQueueRunsAFewAtATimeAndAnswersOneAFrame) {
    manager().taskMaxCount = 5;
    manager().localurl = data_folder();
    std::vector<std::string> answered;
    // Nine requests for eight files: "a" is asked for twice, and the second request for it gets no
    // answer of its own.
    for (char name : std::string("abcdefgha")) {
        files::write(data_folder() / std::string{name}, std::string{name});
        manager().LoadFromStreamingAssets(
            {name}, "", [&](const Response& response, const std::string&) { answered.push_back(response.bytes); });
    }
    UpdateHelper::Instance();
    step();
    // Eight different tasks less the five that may run at once leave three waiting.
    EXPECT_EQ(manager().taskCount(), 3);
    step(3);
    // Four steps have passed, and a step gives at most one answer.
    EXPECT_LE(answered.size(), 4u);
    ASSERT_TRUE(settle());
    EXPECT_THAT(answered, ElementsAre("a", "b", "c", "d", "e", "f", "g", "h"));
}

std::string zipped(const ResourceServer::Files& contents) {
    const files::TemporaryFolder folder;
    const auto file = folder.path() / "bundle.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : contents) {
        // libzip does not own these buffers and reads them in zip_close, so `contents` must live
        // until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        // Stored without compression, the texts lie in the archive byte for byte, which lets a
        // later test change one of them.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return *files::read(file);
}

TEST_F(UpdateTest, BundlesAreLoadedOnceAndUnloadedUnlessSpared) {
    server.publish(1, {{"packs/one", zipped({{"texts/Hello.txt", "hello"}})}, {"packs/two", zipped({{"a.txt", "a"}})}});
    update();
    std::vector<bool> arrived;
    const auto note = [&](ResourceManager::BundlePtr bundle) { arrived.push_back(bundle != nullptr); };
    ResourceManager::LoadAssetBundle("Packs/One", note);
    ResourceManager::LoadAssetBundle("packs/one", note);
    ResourceManager::LoadAssetBundle("packs/../../one", note);
    ResourceManager::LoadAssetBundle("packs/two", note, true);
    ASSERT_TRUE(settle());
    ResourceManager::LoadAssetBundle("PACKS/ONE", note);
    // Two requests fail: the path that climbs out, and one of the two made for the same bundle
    // before it was loaded. Once loaded, the bundle is given out again, and upper or lower case in
    // its name does not matter.
    EXPECT_THAT(arrived, ElementsAre(false, false, true, true, true));

    // The file is stored as "texts/Hello.txt"; folder, case and extension are not needed to find
    // it.
    const auto hello = ResourceManager::LoadAsset<Bundle::Text>("packs/one", "hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->bytes, "hello");
    // The name alone is not enough: the asset must also be of the type asked for.
    EXPECT_FALSE(ResourceManager::LoadAsset<Bundle::Sound>("packs/one", "hello"));

    ResourceManager::UnloadAllAssetBunblde();
    // The test still holds the asset, so the object itself lives on, but it is marked as
    // destroyed.
    EXPECT_TRUE(hello->destroyed);
    EXPECT_FALSE(ResourceManager::GetAssetBundleInfo("packs/one"));
    // This bundle was loaded with `true` as the last argument, which spares it from the unloading.
    EXPECT_TRUE(ResourceManager::GetAssetBundleInfo("packs/two"));
}

TEST_F(UpdateTest, ACorruptBundleIsAnErrorAndIsMarkedForUpdate) {
    const std::string sound = zipped({{"a.txt", "some contents"}});
    for (const std::string& bad :
         {std::string(), sound.substr(0, sound.size() / 2), replace_all(sound, "some", "same")}) {
        EXPECT_THROW(Bundle::from_memory(bad), std::runtime_error);
    }

    server.publish(1, {{"pack", sound}});
    update();
    // Damaged after the update, so the list still calls the file downloaded and the loader is the
    // first to notice.
    files::write(cached("pack"), "not a zip file");
    std::optional<bool> arrived;
    ResourceManager::LoadAssetBundle("pack", [&](auto bundle) { arrived = bundle != nullptr; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(arrived, false);
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("Failed create asset bundle")));

    // The failed load has marked the bundle, so this one downloads it anew and succeeds without an
    // update in between.
    ResourceManager::LoadAssetBundle("pack", [&](auto bundle) { arrived = bundle != nullptr; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(arrived, true);
}

}  // namespace
}  // namespace game
