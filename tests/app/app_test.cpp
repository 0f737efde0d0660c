/*
 * Checks the app's life cycle by what its components leave in the prefs, which outlast both a
 * restart and a killed process. The pacer is tested apart from the app, with invented times
 * instead of a real clock.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "app/pacer.h"
#include "engine/assets/assets.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "support/game_test.h"

namespace {

using namespace platform;

/// Saves the name of each of the app's handlers as it runs.
class Diary : public engine::Component {
    void on_focus(bool focused) override { note(focused ? "focus" : "blur"); }
    void on_pause(bool paused) override {
        note(fmt::format("{}@{}", paused ? "pause" : "resume", clock::unix_seconds()));
    }
    void on_quit() override { note("quit"); }
    void on_destroy() override { note("destroy"); }

    // Kept in the prefs and not in a member, because the component is gone by the time the test
    // reads it.
    static void note(const std::string& word) { prefs::set_string("diary", prefs::get_string("diary") + word + " "); }
};
REGISTER_COMPONENT(Diary);

/// Pays for a house in every step, and is killed in the middle of the third purchase.
class Buyer : public engine::Component {
    void update() override {
        prefs::set_int("paid", prefs::get_int("paid") + 1);
        // SIGKILL cannot be caught, so nothing gets to tidy up. At this moment paid is 3 and
        // houses is still 2.
        if (prefs::get_int("paid") == 3) raise(SIGKILL);
        prefs::set_int("houses", prefs::get_int("houses") + 1);
    }
};

using AppRun = GameTest;

TEST_F(AppRun, PausesResumesAndQuitsInOrderAndSavesWhatTheHandlersWrite) {
    // Has to come before boot(), which would otherwise start without the diary.
    engine::assets::replace_description("scenes/Start", R"(return { object "diary" { Diary {} } })");
    boot();
    input::feed::touch({5, 5});
    wait(1);
    away(100);
    step();
    // The finger put down before leaving must not still count as down.
    EXPECT_FALSE(input::touch_down());

    quit_and_reopen();
    // The pause comes after the one second waited, and the resume 100 seconds later.
    EXPECT_EQ(prefs::get_string("diary"), "blur pause@1700000001 resume@1700000101 focus quit destroy ");
}

TEST(AppDeathTest, AKilledStepIsLostWholeAndEarlierOnesAreKept) {
    // Shared with the child process that EXPECT_EXIT kills; the files in it are all that play()
    // can hand over.
    const files::TemporaryFolder folder;
    const auto play = [&] {
        app::App app(folder.path(), app::Simulation{});
        engine::Object::create("buyer")->add<Buyer>();
        for (int i = 0; i < 10; ++i) app.step();
    };
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");

    const app::App restarted(folder.path(), app::Simulation{});
    // Had the third step been saved in part, paid would be 3 here.
    EXPECT_EQ(prefs::all(), (prefs::Values{{"houses", 2}, {"paid", 2}}));
}

TEST(Pacer, GivesSixtyStepsASecondAtAnyFrameRateAndForgivesAStall) {
    using namespace std::chrono_literals;
    // A step lasts about 16.7 ms, so a frame of 1 ms mostly owes none, while one of 40 ms owes 2.4
    // on average.
    for (const auto frame : {1ms, 7ms, 17ms, 40ms}) {
        app::Pacer::Clock::time_point now{};
        app::Pacer pacer(now);
        int steps = 0;
        for (const auto end = now + 10s; now < end; now += frame) steps += pacer.take_due_steps(now);
        EXPECT_NEAR(steps, 600, 3) << frame.count();

        // A minute owes 3600 steps. The cap is paid out and the rest is dropped, so a millisecond
        // later at most one is due.
        EXPECT_EQ(pacer.take_due_steps(now + 1min), app::Pacer::most_steps_per_frame);
        EXPECT_LE(pacer.take_due_steps(now + 1min + 1ms), 1);
    }
}

}  // namespace
