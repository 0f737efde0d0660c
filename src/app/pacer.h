/// Turns real time into whole steps, sixty to a second, whatever the display's own rate.
#pragma once

#include <chrono>

#include "engine/scene/frame.h"

namespace app {

class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Beyond this the game slows down: catching up on a long stall would only cause the next one.
    static constexpr int most_steps_per_frame = 6;

    explicit Pacer(Clock::time_point now) : next_(now) {}

    /// How many steps to run before drawing again.
    int take_due_steps(Clock::time_point now) {
        if (now < next_) return 0;
        // With the slack, frames that jitter around the display's refresh still get exactly one step each.
        int steps = 1;
        for (next_ += period; now >= next_ + slack && steps < most_steps_per_frame; next_ += period) ++steps;
        if (now >= next_ + slack) next_ = now;
        return steps;
    }

    Clock::time_point next_step_time() const { return next_; }

private:
    static constexpr Clock::duration period = Clock::duration(std::chrono::seconds(1)) / engine::steps_per_second;
    static constexpr Clock::duration slack = period / 2;

    Clock::time_point next_;
};

}  // namespace app
