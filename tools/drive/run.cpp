/*
 * Holds the app for as long as a script drives it. The constructor creates it on the given folder
 * or a temporary one and makes the run available through current(). step() looks for an end signal
 * before each step, and step_until() advances through it as well. Log entries gather until they
 * are taken. After quit() the Run still exists, but current() throws.
 */
#include "run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/scene/frame.h"
#include "game/core/resources/ResmgrNative.h"
#include "platform/end_signals.h"

namespace drive {
namespace {

Run* current_run = nullptr;

}  // namespace

double milliseconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The order of the members matters: the log is listened to before the app is made, and the app is
// destroyed before its temporary folder and the subscription. An error goes into both lists, and
// taking it from one leaves it in the other.
Run::Run(const std::string& data_folder, app::Simulation simulation)
    : subscription_([this](const platform::log::Entry& entry) {
          lines_.push_back(entry.text);
          if (entry.level == platform::log::Level::error) errors_.push_back(entry.text);
      }) {
    if (data_folder.empty()) temporary_folder_.emplace();
    app_.emplace(temporary_folder_ ? temporary_folder_->path() : platform::files::Path(data_folder), simulation,
                 game::EmptyCache);
    current_run = this;
}

Run::~Run() {
    current_run = nullptr;
}

Run& Run::current() {
    if (!current_run || !current_run->app_) throw std::logic_error("the app is not running");
    return *current_run;
}

void Run::step(int count) {
    for (int i = 0; i < count; ++i) {
        if (const int signal = platform::end_signals::received())
            throw std::runtime_error(fmt::format("stopped by {}", platform::end_signals::name(signal)));
        // The clock is read only when somebody listens.
        if (stepped.empty()) {
            app_->step();
        } else {
            stepped.emit(milliseconds_of([this] { app_->step(); }));
        }
    }
}

bool Run::step_until(const std::function<bool()>& done, double seconds) {
    // `done` is asked before the first step and once more after the last, so 0 seconds tests it
    // without stepping.
    for (int left = steps_in(seconds); !done(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

int Run::steps_in(double seconds) {
    const double steps = std::round(seconds * engine::steps_per_second);
    if (steps < 0 || steps > std::numeric_limits<int>::max()) throw std::out_of_range("the time is out of range");
    return static_cast<int>(steps);
}

std::vector<std::string> Run::take_lines() {
    return std::exchange(lines_, {});
}

std::vector<std::string> Run::take_errors() {
    return std::exchange(errors_, {});
}

bool Run::quit() {
    const bool saved = app_->quit();
    app_.reset();
    return saved;
}

// _Exit runs no destructors and flushes no streams, so both the folder and the output are dealt
// with by hand first.
void Run::kill() {
    temporary_folder_.reset();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace drive
