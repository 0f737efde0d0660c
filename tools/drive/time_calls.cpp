/// Calls that start the app, let time pass and end it.
#include <csignal>
#include <thread>

#include "call.h"
#include "run.h"

namespace drive {
namespace {

void wait_until(Function done, double seconds) {
    if (!Run::current().step_until([&] { return done.test(); }, seconds)) {
        throw std::runtime_error(fmt::format("timed out after {} s", seconds));
    }
}

/// From another thread, so that the end comes in the middle of whatever the game is doing then.
void kill_in(double real_seconds) {
    std::thread([real_seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(real_seconds));
        std::raise(SIGKILL);
    }).detach();
}

void kill_after(int steps) {
    Run::current().stepped.connect(engine::no_owner, [steps](double) mutable {
        if (--steps <= 0) std::raise(SIGKILL);
    });
}

const Call calls[] = {
    {"boot", [] { Run::current().app().boot(); }},
    {"step", [](std::optional<int> count) { Run::current().step(count.value_or(1)); }},
    {"wait", [](double seconds) { Run::current().step(Run::steps_in(seconds)); }},
    {"wait_until", wait_until},
    {"away", [](double seconds) { Run::current().app().spend_away(seconds); }},
    {"kill", [] { Run::current().kill(); }},
    {"kill_in", kill_in},
    {"kill_after", kill_after},
};

}  // namespace
}  // namespace drive
