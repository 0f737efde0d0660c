/*
 * Boots the game and checks how far it gets: to the Game scene, to an error card when a table is
 * bad or missing, or past a server that misbehaves. `start` boots and then waits a short, fixed
 * game time for MainScript to be ready, so its result also says whether the start was quick
 * enough. Tables, device facts and settings have to be changed before `start`, since booting reads
 * them.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "engine/render/drawing.h"
#include "game/core/resources/TextAssetManager.h"
#include "game/core/scenes/HomeScene.h"
#include "game/core/scenes/MainScript.h"
#include "game/data/DataManager.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "resource_server.h"
#include "support/game_test.h"

namespace game {
namespace {

using Fault = ResourceServer::Fault;
using testing::Contains;
using testing::HasSubstr;

class StartupTest : public GameTest {
protected:
    /// The fixed second of the update, and a few frames.
    static constexpr float usual_seconds = 1.2f;

    // Game is replaced by an empty scene, so arriving there builds none of its real contents.
    StartupTest() { assets::replace_description("scenes/Game", "return {}"); }
    bool start() {
        boot();
        // Existing is asked first, so Instance is called only once there is one.
        return wait_until([] { return MainScript::Existing() && MainScript::Instance().Ready(); }, usual_seconds);
    }
};

TEST_F(StartupTest, ReachesTheGameAndKeepsTheServicesAndTheUiRoot) {
    platform::device::facts().memory_mb = 3000;
    ASSERT_TRUE(start());
    EXPECT_TRUE(DataManager::mAccount);
    EXPECT_EQ(quality_level(), 1);
    EXPECT_FALSE(find_object("DebugConsole"));

    // Ready comes before the change of scene. Afterwards the home scene is gone, while the
    // services and the UI root are still found.
    ASSERT_TRUE(wait_until([] { return scenes::last_single() == "Game"; }, 2));
    EXPECT_FALSE(HomeScene::Instance());
    EXPECT_TRUE(find_object("SDK/SDKManager/EventAnalytics"));
    EXPECT_TRUE(find_object("UIRoot"));
    EXPECT_THAT(logged.take_infos(), Contains(HasSubstr("(Level) SetupLevel")));
}

TEST_F(StartupTest, ABadTableEndsItWithAMessageThatNamesTheTable) {
    assets::replace_text("Tables/Tower", "Id\nid\nnot a number\n");
    EXPECT_FALSE(start());
    // The longer wait shows that the game stays in the Start scene and does not move on late.
    wait(5);
    EXPECT_EQ(scenes::last_single(), "Start");
    EXPECT_THAT(find_object("StartupError/Card/Reason")->require<Text>()->text(), HasSubstr("Tower"));
    EXPECT_THAT(logged.take_errors(), Contains(HasSubstr("ParseError")));
}

TEST_F(StartupTest, AMissingTableEndsItWithAMessageThatNamesTheTable) {
    assets::replace_description("Tables/pet", "return {}");
    EXPECT_FALSE(start());
    EXPECT_THAT(find_object("StartupError/Card/Reason")->require<Text>()->text(), HasSubstr("pet"));
    logged.take_errors();
}

class StartupWithServerTest : public StartupTest, public testing::WithParamInterface<Fault> {};

TEST_P(StartupWithServerTest, NeverWaitsForIt) {
    ResourceServer server;
    server.publish(1, {{"a.txt", "contents"}, {"../x.txt", "x"}});
    const bool silent = GetParam() == Fault::never_answers;
    // The silent server holds back the version index, the first thing asked for; the other faults
    // strike a file, which is requested only after the index and list have been read.
    const std::string path = silent ? Const::FILE_VERSION() : server.file_path("a.txt");
    server.misbehave(path, GetParam());
    platform::settings::set("remote_url", server.bucket());
    platform::device::facts().online = true;

    EXPECT_TRUE(start());
    // Proves that the faulty path was really requested; a start that never asked the server would
    // pass the line above as well.
    EXPECT_TRUE(wait_until([&] { return !server.requests(path).empty(); }));
    logged.take_errors();
}

INSTANTIATE_TEST_SUITE_P(Faults, StartupWithServerTest,
                         testing::Values(Fault::not_found, Fault::cut_body, Fault::wrong_bytes, Fault::ignores_range,
                                         Fault::stalls_midway, Fault::never_answers));

}  // namespace
}  // namespace game
