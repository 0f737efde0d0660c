/// Calls that start the app, let time pass and end it.
#include "call.h"
#include "run.h"

namespace drive {
namespace {

void wait_until(Function done, double seconds) {
    if (!Run::current().step_until([&] { return done.test(); }, seconds)) {
        throw std::runtime_error(fmt::format("timed out after {} s", seconds));
    }
}

const Call calls[] = {
    {"boot", [] { Run::current().app().boot(); }},
    {"step", [](std::optional<int> count) { Run::current().step(count.value_or(1)); }},
    {"wait", [](double seconds) { Run::current().step(Run::steps_in(seconds)); }},
    {"wait_until", wait_until},
    {"away", [](double seconds) { Run::current().app().spend_away(seconds); }},
    {"kill", [] { Run::current().kill(); }},
};

}  // namespace
}  // namespace drive
