/// The scheduler of delayed and repeating callbacks. It runs on game time, so a time scale of 0 freezes it.
///
///     Timer::After(0.3f, this, [this] { Open(); });
///     tick_ = Timer::Every(1, this, [this] { Produce(); });
///     Timer::Cancel(tick_);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/core/time/DateTime.h"

namespace game {

class TimeEvent {
public:
    using Action = std::function<void()>;
    static constexpr int forever = -1;

    TimeEvent(float delay, Action action, int times, float interval, Owner owner)
        : delay(delay), action(std::move(action)), times(times), interval(interval), owner(std::move(owner)) {}

    /// Restarts the countdown of a scheduled event.
    void SetExcuteTime(float delayTime);
    /// Game time until it next falls due.
    float SecondsLeft() const;
    /// Added, and not yet run out, removed or orphaned.
    bool IsScheduled() const { return places_ > 0 && times != 0 && owner.alive(); }

    float delay;            ///< Seconds from being added to the first firing.
    Action action;          ///< May be empty.
    int times;              ///< Firings left; negative for no end.
    float interval;         ///< Seconds from one firing to the next. Lateness is not caught up.
    Owner owner;            ///< The event is dropped when its owner dies.
    double excuteTime = 0;  ///< The game time at which it next falls due. Add to it to extend a countdown.

private:
    friend class Timer;
    int places_ = 0;  ///< How often it stands in the timer's list.
};

using TimeEventPtr = std::shared_ptr<TimeEvent>;

/// Told once, on the first local day after it was added.
class IDailyRefresh {
public:
    virtual void OnDailyRefresh() = 0;
    DateTime AddTime;

protected:
    ~IDailyRefresh() = default;
};

/// Told once, on the first UTC day after its target date.
class ITargetTimeRefresh {
public:
    virtual void OnTargetTimeRefresh() = 0;
    DateTime TargetTime;

protected:
    ~ITargetTimeRefresh() = default;
};

/// Forgetting an event does not stop it. A callback that throws is logged and counts as fired.
class Timer : public MonoSingleton<Timer> {
public:
    using Action = TimeEvent::Action;

    /// Once.
    static TimeEventPtr After(float delay, Owner owner, Action action);
    /// Without end, for the first time after one interval.
    static TimeEventPtr Every(float interval, Owner owner, Action action);
    /// First after `delay`, and `times` in all (or `TimeEvent::forever`).
    static TimeEventPtr Repeat(float delay, int times, float interval, Owner owner, Action action);
    /// Removes the event, if there is one, and empties the handle.
    static void Cancel(TimeEventPtr& event);

    /// Refuses an event whose `times` is 0.
    void AddTimeEvent(const TimeEventPtr& tEvent);
    TimeEventPtr AddTimeEvent(float delay, Action action, int times, float interval, Owner owner);
    /// Ignores an event that is null or not scheduled.
    void RemoveTimeEvent(const TimeEventPtr& tEvent);

    void AddDailyRefreshEvent(const Ref<IDailyRefresh>& dailyRefresh);
    void AddTargetRefreshEvent(const Ref<ITargetTimeRefresh>& targetRefresh, DateTime targetTime);
    void RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& dailyRefresh);
    void RemoveTargetRefreshEvent(const Ref<ITargetTimeRefresh>& targetRefresh);

    std::size_t ScheduledCount() const;

private:
    void update() override;
    void FireDueEvents();
    void Vacate(std::size_t index);

    std::vector<TimeEventPtr> timeEventList;  ///< A removed event leaves a gap until the pass is over.
    std::vector<Ref<IDailyRefresh>> dailyRefreshList;
    std::vector<Ref<ITargetTimeRefresh>> targetRefreshList;
};

}  // namespace game
