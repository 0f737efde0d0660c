/*
 * Plants FIFOs, a link to an endless device, symbolic links and hard links where the game expects
 * ordinary files, and checks that they are refused, reported and, for cached files, replaced by a
 * fresh download. Most tests publish files on a loopback server, plant the odd file before or
 * after `update`, and then compare the cache, the logged lines and the Range headers that the
 * server recorded. An empty Range header stands for a request for the whole file.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/ResourceManager.h"
#include "game/core/resources/UpdateHelper.h"
#include "game/core/resources/download/DownloadTaskHandler.h"
#include "game/core/sound/NoteAssetManager.h"
#include "platform/http.h"
#include "resource_server.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace files = platform::files;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Reading a FIFO would wait for a writer for ever, and a device would never end: both stand in the cache here.
class RefusedCacheTest : public GameTest {
protected:
    // A partial download lies beside this path, under the same name with ".temp" added.
    files::Path cached(const std::string& name) const { return data_folder() / "vercache" / Const::RES_GROUP() / name; }

    // Waits until neither tasks nor runners are left. A failed ASSERT leaves only this helper, so
    // the calling test would go on.
    void update() {
        UpdateHelper::Instance().BeginUpdate(server.pattern(), {Const::RES_GROUP(), "music"}, 5, true);
        ASSERT_TRUE(wait_until(
            [] { return ResmgrNative::Instance().taskCount() + ResmgrNative::Instance().runnerCount() == 0; }, 60));
    }

    ResourceServer server;
};

// Builds the archive on disk and returns its bytes; they are read before the temporary folder goes
// out of scope.
std::string zipped(const std::string& name, const std::string& bytes) {
    const files::TemporaryFolder folder;
    const auto file = folder.path() / "bundle.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // The last argument of zip_source_buffer is 0, so libzip does not own the buffer: `bytes` must
    // stay alive until zip_close, which is when it is read.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    return *files::read(file);
}

// mkfifo fails on a name that is taken, so whatever is there goes first. The parent folder must
// exist already.
void put_fifo(const files::Path& file) {
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
}

void put_endless(const files::Path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
}

TEST_F(RefusedCacheTest, ABundleThatIsNoRegularFileIsDamagedAndFetchedAgain) {
    server.publish(1, {{"fifo", zipped("a.txt", "a")}, {"endless", zipped("b.txt", "b")}});
    update();
    put_fifo(cached("fifo"));
    put_endless(cached("endless"));
    for (const char* name : {"fifo", "endless"}) {
        // Empty means no answer yet, which is kept apart from the answer "no bundle".
        std::optional<bool> arrived;
        ResourceManager::LoadAssetBundle(name, [&](auto bundle) { arrived = bundle != nullptr; });
        ASSERT_TRUE(wait_until([&] { return arrived.has_value(); })) << name;
        EXPECT_EQ(arrived, false) << name;
        EXPECT_THAT(logged.take_errors(), Contains(HasSubstr("Failed create asset bundle"))) << name;

        // Without the reset, the wait below would end at once on the first answer.
        arrived.reset();
        ResourceManager::LoadAssetBundle(name, [&](auto bundle) { arrived = bundle != nullptr; });
        ASSERT_TRUE(wait_until([&] { return arrived.has_value(); })) << name;
        EXPECT_EQ(arrived, true) << name;
        // symlink_status looks at the name itself; a link that leads to a regular file would not
        // pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cached(name)))) << name;
    }
}

TEST_F(RefusedCacheTest, APartOfADownloadThatIsNoRegularFileIsDroppedAndTheFileFetchedWhole) {
    const std::string table = "tables/extra.txt", bytes(1200, 'x');
    server.publish(1, {{table, bytes}});
    // Nothing has been downloaded yet, so the folder for the FIFO has to be made by hand.
    std::filesystem::create_directories(cached(table).parent_path());
    put_fifo(cached(table + ".temp"));  // Appending to it would wait for a reader.
    update();
    EXPECT_EQ(files::read(cached(table)), bytes);
    EXPECT_THAT(server.requests(server.file_path(table)), ElementsAre(""));  // No range: the whole file.
    EXPECT_THAT(logged.take_warnings(), Contains(AllOf(HasSubstr(cached(table + ".temp")), HasSubstr("a FIFO"))));
}

TEST_F(RefusedCacheTest, ALinkAtThePartOfADownloadIsNeverWrittenThrough) {
    const std::string bytes(1200, 'x');
    // A second name of another file is no part of ours either. It must lie on the same disk as the cache.
    const files::Path target = data_folder() / "target";
    files::write(target, "kept");
    int version = 0;
    // Each round has its own version and file name, so the server has something new to offer and
    // the recorded requests belong to this round alone.
    for (const auto& [hard, refusal] : {std::pair(false, "a link"), std::pair(true, "another name")}) {
        const std::string table = fmt::format("tables/file{}.txt", ++version);
        server.publish(version, {{table, bytes}});
        std::filesystem::create_directories(cached(table).parent_path());
        hard ? std::filesystem::create_hard_link(target, cached(table + ".temp"))
             : std::filesystem::create_symlink(target, cached(table + ".temp"));
        update();
        EXPECT_EQ(files::read(target), "kept") << refusal;
        EXPECT_EQ(files::read(cached(table)), bytes) << refusal;
        EXPECT_THAT(server.requests(server.file_path(table)), ElementsAre("")) << refusal;  // The whole file.
        EXPECT_THAT(logged.take_warnings(), Contains(AllOf(HasSubstr(cached(table + ".temp")), HasSubstr(refusal))));
    }

    // Nor one that is planted while the download is under way: from the first byte the name is taken back, and an
    // attempt that goes on from earlier bytes fails.
    files::write(cached("resumed.txt.temp"), "aaaa");
    // One handler has nothing on disk and the other has four earlier bytes; the links are planted
    // after both exist.
    DownloadTaskHandler afresh(cached("afresh.txt"), 1200), resumed(cached("resumed.txt"), 1200);
    for (const DownloadTaskHandler* handler : {&afresh, &resumed}) {
        std::filesystem::remove(handler->TempPath());
        std::filesystem::create_symlink(target, handler->TempPath());
    }
    const auto from_the_start = afresh.RequestOptions(), going_on = resumed.RequestOptions();
    // Status 200 begins at the first byte, so the link is replaced by a file of our own and "bbbb"
    // lands there.
    from_the_start.on_start(200, 4);
    EXPECT_TRUE(from_the_start.on_data("bbbb"));
    EXPECT_EQ(files::read(afresh.TempPath()), "bbbb");
    // Status 206 goes on after the four bytes that the planted link has displaced, so the data is
    // refused and the target keeps its text.
    going_on.on_start(206, 4);
    EXPECT_THROW(going_on.on_data("bbbb"), std::runtime_error);
    EXPECT_EQ(files::read(target), "kept");
}

TEST_F(RefusedCacheTest, ACachedListThatIsNoRegularFileIsNamedAndReplaced) {
    const std::string table = "tables/extra.txt";
    server.publish(1, {{table, "x"}});
    update();
    const files::Path list = data_folder() / "vercache" / server.list_path();
    // The first update has put a regular list here, so the second one meets the FIFO where its own
    // list was.
    put_fifo(list);
    update();
    EXPECT_THAT(logged.take_warnings(), Contains(AllOf(HasSubstr(list.string()), HasSubstr("a FIFO"))));
    EXPECT_TRUE(std::filesystem::is_regular_file(list));
    EXPECT_EQ(files::read(cached(table)), "x");
}

TEST_F(RefusedCacheTest, APlayersChartThatIsNoRegularFileIsReportedAndMissing) {
    std::filesystem::create_directories(data_folder() / "DIYNotes");
    put_fifo(data_folder() / "DIYNotes/mine.txt");
    int failures = 0;
    NoteAssetManager::Instance().PreLoadDIY("mine", [&] { ++failures; });
    // Checked with no step in between: the failure is reported before PreLoadDIY returns.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(NoteAssetManager::Instance().LoadDIY("mine"));
    EXPECT_THAT(logged.take_warnings(), Contains(HasSubstr("mine.txt is not a regular file but a FIFO")));
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("bucunzai note")));
}

}  // namespace
}  // namespace game
