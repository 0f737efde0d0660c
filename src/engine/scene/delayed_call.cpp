/*
 * Keeps delayed calls in one list and, once a step, runs those that have come due. A handle holds
 * just an id, which is looked up again at each use. Cancelling and running merely mark an entry as
 * over; the sweep after the loop erases it, along with those whose owners have died.
 */
#include "engine/scene/delayed_call.h"

#include <algorithm>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/guard.h"
#include "engine/scene/internal.h"

namespace engine {
namespace {

struct Scheduled {
    unsigned long id;
    double (*clock)();
    double due_time;
    std::uint64_t step;
    Owner owner;
    std::function<void()> call;
    bool over = false;

    bool pending() const { return !over && owner.alive(); }
};

std::vector<Scheduled> calls;  // In the order of their ids.
unsigned long last_id = 0;

DelayedCall schedule(double (*clock)(), float seconds, Owner owner, std::function<void()> call) {
    // For 0.1 s from clock 0, the float is about 0.1000000015, a hair above six steps of 1/60 s.
    // Less the tolerance it is due at 0.09999, so the sixth step runs it, not the seventh.
    calls.push_back({++last_id, clock, clock() + seconds - detail::time_tolerance, step_count(), std::move(owner),
                     std::move(call)});
    return DelayedCall(last_id);
}

Scheduled* find_call(unsigned long id) {
    // The binary search relies on ids being appended in rising order and on erasing keeping that
    // order. Ids start at 1, so a default handle's 0 finds nothing.
    const auto found = std::ranges::lower_bound(calls, id, {}, &Scheduled::id);
    return found != calls.end() && found->id == id ? &*found : nullptr;
}

const System forgetting(Phase::layout, nullptr, [] { calls.clear(); });
const LiveCounter counter("timers", []() -> std::size_t { return std::ranges::count_if(calls, &Scheduled::pending); });

}  // namespace

bool DelayedCall::pending() const {
    const Scheduled* scheduled = find_call(id_);
    return scheduled && scheduled->pending();
}

void DelayedCall::cancel() {
    if (Scheduled* scheduled = find_call(id_)) scheduled->over = true;
}

DelayedCall call_after(float seconds, Owner owner, std::function<void()> call) {
    return schedule(game_time, seconds, std::move(owner), std::move(call));
}

DelayedCall call_after_real(float seconds, Owner owner, std::function<void()> call) {
    return schedule(real_time, seconds, std::move(owner), std::move(call));
}

void cancel_calls(const Owner& owner) {
    for (Scheduled& scheduled : calls) scheduled.over |= scheduled.owner == owner;
}

void detail::run_delayed_calls() {
    // Goes by index because a callback may schedule more and move the vector's storage. Such new
    // entries are reached in this loop but skipped by the step check, so a delay of 0 runs in the
    // next step.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Scheduled& scheduled = calls[i];
        if (!scheduled.pending() || scheduled.step == step_count() || scheduled.clock() < scheduled.due_time) continue;
        scheduled.over = true;
        const auto call = std::move(scheduled.call);  // The list may grow under it.
        // The owner is read before the callback begins; `scheduled` may dangle once it has run.
        guarded(scheduled.owner.get(), call);
    }
    std::erase_if(calls, [](const Scheduled& scheduled) { return !scheduled.pending(); });
}

}  // namespace engine
