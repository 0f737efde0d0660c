/*
 * Holds the queue through which services answer later. `detail::later` stamps an answer with a due
 * poll, and `poll` delivers it when the count gets there. `reset` drops the queue and runs each
 * registered forgetter.
 */
#include "platform/services/services.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/services/internal.h"

namespace platform::services {
namespace {

struct Answer {
    std::int64_t due_poll;
    std::function<void()> deliver;
};

std::int64_t polls = 0;
std::vector<Answer> answers;
stand_ins::Script current_script;

// A local static, because `OnReset` objects in other source files may register before this file's
// own globals are built.
std::vector<void (*)()>& forgetters() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

void poll() {
    ++polls;
    // The queue is emptied first, so an answer that calls `later` adds to a fresh list and not to
    // the one being walked.
    for (Answer& answer : std::exchange(answers, {})) {
        if (answer.due_poll <= polls) {
            answer.deliver();
        } else {
            answers.push_back(std::move(answer));
        }
    }
    detail::step_card();
}

void on_foreground() {
    detail::later(detail::offer_open_ad);
}

void reset() {
    answers.clear();
    current_script = {};
    for (const auto forget : forgetters()) forget();
}

void detail::later(std::function<void()> answer, double seconds) {
    const std::int64_t steps = std::llround(seconds * clock::steps_per_second);
    // At least one step ahead: asked at poll 10 with no delay, the answer is due at 11, never
    // within the same poll.
    answers.push_back({polls + std::max<std::int64_t>(steps, 1), std::move(answer)});
}

detail::OnReset::OnReset(void (*forget)()) {
    forgetters().push_back(forget);
}

stand_ins::Script& stand_ins::script() {
    return current_script;
}

}  // namespace platform::services
