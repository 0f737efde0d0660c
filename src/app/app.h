/// One run of the app, with no window: the same for the game, the driver and the tests.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/disk.h"
#include "platform/files.h"

namespace app {

/// Makes a run repeatable: the device keeps its default facts, and only steps move the clock.
struct Simulation {
    std::uint64_t seed = 1;
    double start_time = 1'700'000'000;  ///< Seconds since 1970.
};

class App {
public:
    /// Opens the settings and the preference store. `make_room` frees room on the disk of the data folder for the store
    /// and the other files of the game when a write of theirs there fails for want of it, from the store's first write
    /// on (see `platform::disk`).
    /// Throws a message fit for the player when it cannot.
    explicit App(const platform::files::Path& data_folder, std::optional<Simulation> simulation = {},
                 platform::disk::RoomMaker make_room = {});
    /// Quits, unless that has been done.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Loads the first scene.
    void boot();
    bool booted() const { return booted_; }

    /// A sixtieth of a second: input, requests, the engine's step, and one save transaction.
    void step();

    /// In the background the app has lost focus and is paused; the system may end it there without warning.
    void set_foreground(bool foreground);
    bool in_foreground() const { return foreground_; }

    /// In a simulation: goes to the background and comes back this much later.
    void spend_away(double seconds);

    /// Runs the quit handlers, destroys the scenes and then the singletons, and closes the store. Returns false when
    /// the last changes could not be saved, which has then been logged as an error. Nothing runs after it.
    bool quit();

private:
    bool simulated_;
    std::optional<bool> saved_;  ///< Set by quitting.
    bool booted_ = false;
    bool foreground_ = true;
    int steps_since_back_up_ = 0;
};

}  // namespace app
