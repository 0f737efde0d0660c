/*
 * Runs small Lua scripts through an RTApp and judges them by what they log. `host` writes the
 * script into the test's data folder, points a new RTApp at that folder and steps twice, so a test
 * starts with the script already run. The `take_` calls hand over the lines logged since the last
 * take, so the order of steps and takes decides which lines an expectation sees.
 */
#include <gmock/gmock.h>

#include "game/core/hotfix/RTApp.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class HotfixTest : public GameTest {
protected:
    /// Steps until the script has been run. Without a source there is no file.
    void host(std::optional<std::string> source) {
        // The file must be there before the component is stepped; a test that passes no source
        // checks the missing file.
        if (source) platform::files::write(data_folder() / "hotfix.lua", *source);
        Object::create("host")->add<RTApp>()->folder = data_folder();
        step(2);
    }
};

TEST_F(HotfixTest, TheShippedScriptRuns) {
    Object::create("host")->add<RTApp>();
    step(3);
    EXPECT_THAT(logged.take_infos(), Contains(HasSubstr("Hot-fix script loaded")));
}

TEST_F(HotfixTest, AScriptGetsTheLifeCycle) {
    host(R"(Client = { App = {
        Start = function() Log "start" end,
        Update = function() Log "update" end,
        LateUpdate = function() Log "late" end,
        OnApplicationPause = function(paused) Log("pause " .. tostring(paused)) end,
        OnAppliactionFocus = function(focused) Log("focus " .. tostring(focused)) end,
        OnApplicationQuit = function() Log "quit" end,
    } })");
    // Taking here also clears the lines of the first frames, so the list below starts with the
    // single step that follows.
    EXPECT_THAT(logged.take_infos(), Contains("start").Times(1));
    step();
    away(10);
    quit_and_reopen();
    // One step gives one update and one late update. Going away reports the lost focus before the
    // pause, and coming back reports them in the reverse order.
    EXPECT_THAT(logged.take_infos(),
                ElementsAre("update", "late", "focus false", "pause true", "pause false", "focus true", "quit"));
}

TEST_F(HotfixTest, AScriptSurvivesItsOwnErrors) {
    // The fourth fault catches its own errors with pcall inside an endless loop, so stopping it
    // must work even where the script swallows the error. In the fifth, `1 + deep()` is no tail
    // call, so the stack really grows.
    host(R"(
        local faults = {
            function() error "plain" end,
            function() error {} end,
            function() Log(nil) end,
            function() while true do pcall(function() while true do end end) end end,
            function() local function deep() return 1 + deep() end deep() end,
            function() local text = "x" while true do text = text .. text end end,
        }
        Client = { App = {
            Update = function() (table.remove(faults, 1) or Log)("alive") end,
            LateUpdate = function(wrong_count) Log "late" end,
        } })");
    // Each update removes one fault and raises it; once the table is empty, `or` picks Log and the
    // script reports itself alive.
    step(7);
    EXPECT_THAT(logged.take_errors(), AllOf(SizeIs(6), Each(StartsWith("RTApp.Update Exception:"))));
    // No "late" may appear: that function declares a parameter too many and is not bound.
    EXPECT_THAT(logged.take_infos(), AllOf(Contains("alive"), Each("alive")));
}

TEST_F(HotfixTest, AScriptThatCannotBeLoadedBindsNothing) {
    host(std::nullopt);
    EXPECT_THAT(logged.take_errors(), SizeIs(2));
    host("\x1bLua compiled");
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("binary chunk")));
    // The table is complete before the error is raised, yet its Update must not be called.
    host("Client = { App = { Update = function() Log 'update' end } } error 'half-way'");
    step();
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("half-way")));
    EXPECT_THAT(logged.take_infos(), ElementsAre());
}

TEST_F(HotfixTest, AScriptCannotReachTheMachine) {
    // The chain gives its first value that is neither nil nor false, so "nil" shows that none of
    // these names can be reached.
    host("Log(tostring(io or os or require or package or debug or load or loadfile or dofile))");
    EXPECT_THAT(logged.take_infos(), ElementsAre("nil"));
}

TEST_F(HotfixTest, AScriptHearsSceneObjectsUntilItsHostIsGone) {
    const auto screen = make(R"(return object "screen" {
        Rect {}, Canvas {}, object "pad" { Rect { size = 200 }, Image { touchable = true } } })");
    host(R"(
        RTEvent.onEvent("screen", function(type) Log("event " .. type) end)
        UIEventTriggerListener.onClick("screen/pad", function(path, x, y) Log(path .. " " .. x) end))");
    platform::input::feed::touch({270, 480});
    platform::input::feed::release();
    step(3);
    screen->set_active(false);
    RTApp::I()->object().destroy_now();
    // With the host destroyed, showing the screen again must add no second event line.
    screen->set_active(true);
    EXPECT_THAT(logged.take_infos(), ElementsAre("screen/pad 270", "event 1"));
}

}  // namespace
}  // namespace game
