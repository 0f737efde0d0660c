/// The fixture for tests that need the app around them: a temporary data folder with the real preference store and
/// content, seed 1, and a clock that starts at 1700000000 and moves with the steps. A logged error that the test has
/// not taken from `logged` fails it.
///
/// The game's singletons live as long as the process, so run these tests one to a process, as CTest does.
#pragma once

#include <functional>
#include <optional>

#include "app/app.h"
#include "support/engine_test.h"

class GameTest : public EngineTest {
protected:
    GameTest();
    void TearDown() override;

    /// Starts the game at its first scene. Without it the world stays empty.
    void boot() { app_->boot(); }

    /// Whole steps of the app, with input, requests and saving.
    void step(int count = 1);
    void wait(float seconds);
    /// Steps until `done` holds; false if it still does not after that long.
    [[nodiscard]] bool wait_until(const std::function<bool()>& done, float seconds = 30);

    /// Loses focus and pauses, lets the wall clock jump, and comes back.
    void away(double seconds) { app_->spend_away(seconds); }

    /// Quits as the app does and opens the store again, so that the test can read what was saved.
    void quit_and_reopen();

    const platform::files::Path& data_folder() const { return folder_.path(); }

private:
    platform::files::TemporaryFolder folder_;
    std::optional<app::App> app_;
};
