/// A one-shot countdown on game time that can be read, extended and called off.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/prelude.h"

namespace game {

class TimeEvent;

class Countdown {
public:
    using Action = std::function<void()>;

    /// "mm:ss". The minutes are not capped.
    static std::string Text(int seconds);

    /// False from the moment its action begins.
    bool IsRunning() const { return event_ != nullptr; }
    /// 0 while it is idle.
    float SecondsLeft() const;

    /// Does nothing while it is running. `owner` is the thing that this is a member of.
    void Start(float seconds, Owner owner, Action on_end = {});
    /// Adds the time to a running one.
    void StartOrExtend(float seconds, Owner owner, Action on_end);
    /// Brings the whole seconds of a running one back up to `seconds`.
    void TopUp(float seconds);
    /// Ends it without its action.
    void Cancel();

private:
    std::shared_ptr<TimeEvent> event_;
};

}  // namespace game
