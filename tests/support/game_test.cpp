/*
 * Runs the whole app in a temporary folder, with steps of the app in place of the engine's bare
 * ones.
 */
#include "support/game_test.h"

#include "platform/clock.h"
#include "platform/device.h"

GameTest::GameTest() {
    platform::device::facts() = {};
    app_.emplace(folder_.path(), app::Simulation{});
}

void GameTest::TearDown() {
    // Goes first, so that errors logged while the app closes are in `logged` when the base class
    // reads it.
    app_.reset();
    EngineTest::TearDown();
}

void GameTest::step(int count) {
    for (int i = 0; i < count; ++i) app_->step();
}

void GameTest::wait(float seconds) {
    step(engine::round_to_int(seconds * engine::steps_per_second));
}

bool GameTest::wait_until(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first step and once more after the last.
    for (int left = engine::round_to_int(seconds * engine::steps_per_second); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void GameTest::quit_and_reopen() {
    // Carries the clock over to the new app, which would otherwise start at its default time.
    const double now = platform::clock::now();
    app_.reset();
    app_.emplace(folder_.path(), app::Simulation{.start_time = now});
}
