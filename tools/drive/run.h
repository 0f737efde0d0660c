/// The run of the app that the script drives, for the calls that need it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/scene/signal.h"
#include "platform/log.h"

namespace drive {

double milliseconds_of(const std::function<void()>& work);

class Run {
public:
    /// With no data folder it makes a temporary one.
    Run(const std::string& data_folder, app::Simulation simulation);
    ~Run();

    static Run& current();

    app::App& app() { return *app_; }

    /// Throws once a signal has asked the driver to end, so that the script stops there and the app quits normally.
    void step(int count = 1);
    /// Raised after every step, with the milliseconds that it took.
    engine::Signal<double> stepped;
    /// Steps until `done` holds; false if it still does not after that much unscaled time.
    bool step_until(const std::function<bool()>& done, double seconds);
    static int steps_in(double seconds);

    /// What has been logged since the last such call.
    std::vector<std::string> take_lines();
    std::vector<std::string> take_errors();

    /// Quits the app normally. Returns false when its last changes could not be saved, which has then been logged.
    bool quit();
    /// Ends the process as the system would: nothing more is saved.
    [[noreturn]] void kill();

private:
    std::vector<std::string> lines_, errors_;
    platform::log::Subscription subscription_;
    std::optional<platform::files::TemporaryFolder> temporary_folder_;
    std::optional<app::App> app_;
};

}  // namespace drive
