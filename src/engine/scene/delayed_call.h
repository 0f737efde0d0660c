/// One callback after a delay.
#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace engine {

/// A scheduled call. Dropping the handle leaves it scheduled.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(unsigned long id) : id_(id) {}
    /// False from the moment the call begins.
    bool pending() const;
    void cancel();

private:
    unsigned long id_ = 0;
};

/// Calls after that much game time, and never in the same step. It goes on while its owner is inactive.
DelayedCall call_after(float seconds, Owner owner, std::function<void()> call);
/// The same, whatever the time scale.
DelayedCall call_after_real(float seconds, Owner owner, std::function<void()> call);
void cancel_calls(const Owner& owner);

}  // namespace engine
