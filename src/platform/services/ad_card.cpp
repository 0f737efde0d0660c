/// The one full-screen ad that the ad network, the activity and the app-open ads take turns to show.
#include <utility>

#include "platform/clock.h"
#include "platform/services/internal.h"

namespace platform::services {
namespace {

constexpr double step_seconds = 1.0 / clock::steps_per_second;

struct Showing {
    stand_ins::Card card;
    std::function<void(bool)> closed;
    bool close_pressed = false;
};

std::optional<Showing> showing;
const detail::OnReset forget([] { showing.reset(); });

}  // namespace

bool detail::show_card(stand_ins::CardKind kind, std::function<void(bool)> closed) {
    // A refused request never calls `closed`, so the caller has only the return value to go by.
    if (showing) return false;
    const double seconds = stand_ins::script().seconds;
    showing = Showing{{kind, seconds, seconds}, std::move(closed)};
    return true;
}

void detail::step_card() {
    if (!showing) return;
    showing->card.seconds_left -= step_seconds;
    // Repeated subtraction can leave a tiny remainder instead of zero, so less than half a step
    // counts as done; otherwise the ad could last a step too long.
    const bool completed = showing->card.seconds_left < step_seconds / 2;
    // The slot is emptied before the callback runs, so the callback can show another card.
    if (completed || showing->close_pressed) std::exchange(showing, std::nullopt)->closed(completed);
}

std::optional<stand_ins::Card> stand_ins::card() {
    return showing ? std::optional(showing->card) : std::nullopt;
}

void stand_ins::close_card() {
    // The press is only noted; the next step closes the card and runs the callback.
    if (showing) showing->close_pressed = true;
}

}  // namespace platform::services
