/*
 * Holds at most one Timer event, whose presence is what running means.
 */
#include "game/mining/timers/Countdown.h"

#include <fmt/format.h>

#include "game/core/time/Timer.h"

namespace game {

std::string Countdown::Text(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

float Countdown::SecondsLeft() const {
    return event_ ? event_->SecondsLeft() : 0;
}

void Countdown::Start(float seconds, Owner owner, Action on_end) {
    if (event_) return;
    event_ = Timer::After(seconds, std::move(owner), [this, on_end = std::move(on_end)] {
        // Cleared first, so that the action can start the countdown again.
        event_ = nullptr;
        if (on_end) on_end();
    });
}

void Countdown::StartOrExtend(float seconds, Owner owner, Action on_end) {
    if (event_) event_->excuteTime += seconds;
    // Start returns at once if a running event was just extended.
    Start(seconds, std::move(owner), std::move(on_end));
}

void Countdown::TopUp(float seconds) {
    // With 42.3 s left, topping up to 60 adds 18 and gives 60.3.
    if (event_) event_->excuteTime += seconds - static_cast<float>(to_int(SecondsLeft()));
}

void Countdown::Cancel() {
    Timer::Cancel(event_);
}

}  // namespace game
