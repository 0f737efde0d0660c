/*
 * Runs callbacks after delays on game time, and tells listeners when a new day has come. Each
 * `update` first fires the due events in list order, then closes the gaps that removed events
 * left, then goes through the two day lists. Callbacks may add and remove events or listeners
 * while this runs, and much of the order of steps here exists to allow that.
 */
#include "game/core/time/Timer.h"

#include "engine/scene/frame.h"
#include "engine/scene/guard.h"
#include "game/core/util/Util.h"

namespace game {
namespace {

/// Keeps a delay of whole steps from slipping by one through rounding.
constexpr double tolerance_seconds = 1e-5;

const LiveCounter timer_counter("timers", []() -> std::size_t {
    return Timer::Existing() ? Timer::Existing()->ScheduledCount() : 0;
});

template <class T>
bool AddOnce(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    // The result tells the callers whether to set the date, so adding a listener again does not
    // move the date it already has.
    if (std::ranges::count(list, entry) > 0) return false;
    list.push_back(entry);
    return true;
}

/// Tells, and forgets, every entry whose `date` lies on an earlier day than `now`.
template <class T>
void NotifyNewDay(std::vector<Ref<T>>& list, DateTime now, DateTime T::*date, void (T::*notify)()) {
    // Walks a copy, since a listener may change the list.
    for (const Ref<T>& entry : std::vector(list)) {
        if (entry && !Util::IsNewerDay(now, (*entry).*date)) continue;
        // Erased before it is told, so that a listener can add itself again from its callback. One
        // that an earlier callback removed is no longer found and not told; a dead one is just
        // dropped.
        if (std::erase(list, entry) > 0 && entry) guarded(nullptr, [&] { ((*entry).*notify)(); });
    }
}

}  // namespace

REGISTER_COMPONENT(Timer);

void TimeEvent::SetExcuteTime(float delayTime) {
    excuteTime = game_time() + delayTime;
}

float TimeEvent::SecondsLeft() const {
    return static_cast<float>(excuteTime - game_time());
}

TimeEventPtr Timer::After(float delay, Owner owner, Action action) {
    // The single firing brings `times` to 0, so the interval of 1 normally goes unused.
    return Repeat(delay, 1, 1, std::move(owner), std::move(action));
}

TimeEventPtr Timer::Every(float interval, Owner owner, Action action) {
    return Repeat(interval, TimeEvent::forever, interval, std::move(owner), std::move(action));
}

TimeEventPtr Timer::Repeat(float delay, int times, float interval, Owner owner, Action action) {
    return Instance().AddTimeEvent(delay, std::move(action), times, interval, std::move(owner));
}

void Timer::Cancel(TimeEventPtr& event) {
    // Asks for the existing timer only, as there is nothing to remove without one. The handle is
    // emptied either way.
    if (Existing()) Existing()->RemoveTimeEvent(event);
    event.reset();
}

void Timer::AddTimeEvent(const TimeEventPtr& tEvent) {
    if (!tEvent) throw std::invalid_argument("no time event to add");
    if (tEvent->times == 0) return;
    tEvent->SetExcuteTime(tEvent->delay);
    // Must stay in step with the list, as `IsScheduled` relies on it; `Vacate` takes it back.
    ++tEvent->places_;
    timeEventList.push_back(tEvent);
}

TimeEventPtr Timer::AddTimeEvent(float delay, Action action, int times, float interval, Owner owner) {
    auto event = std::make_shared<TimeEvent>(delay, std::move(action), times, interval, std::move(owner));
    AddTimeEvent(event);
    return event;
}

void Timer::RemoveTimeEvent(const TimeEventPtr& tEvent) {
    if (!tEvent || tEvent->places_ == 0) return;
    const auto place = std::ranges::find(timeEventList, tEvent);
    if (place != timeEventList.end()) Vacate(place - timeEventList.begin());
}

void Timer::Vacate(std::size_t index) {
    // Leaves a null instead of erasing, which would shift the later events under the index of a
    // running pass and make it skip one. The slot must not be empty already.
    --std::exchange(timeEventList[index], nullptr)->places_;
}

void Timer::AddDailyRefreshEvent(const Ref<IDailyRefresh>& dailyRefresh) {
    if (AddOnce(dailyRefreshList, dailyRefresh)) dailyRefresh->AddTime = DateTime::Now();
}

void Timer::AddTargetRefreshEvent(const Ref<ITargetTimeRefresh>& targetRefresh, DateTime targetTime) {
    if (AddOnce(targetRefreshList, targetRefresh)) targetRefresh->TargetTime = targetTime;
}

void Timer::RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& dailyRefresh) {
    std::erase(dailyRefreshList, dailyRefresh);
}

void Timer::RemoveTargetRefreshEvent(const Ref<ITargetTimeRefresh>& targetRefresh) {
    std::erase(targetRefreshList, targetRefresh);
}

std::size_t Timer::ScheduledCount() const {
    return std::ranges::count_if(timeEventList, [](const auto& event) { return event && event->IsScheduled(); });
}

void Timer::update() {
    // At a time scale of 0 only this step is skipped; gaps are still closed and day listeners
    // still told.
    FireDueEvents();
    std::erase(timeEventList, nullptr);
    NotifyNewDay(dailyRefreshList, DateTime::Now(), &IDailyRefresh::AddTime, &IDailyRefresh::OnDailyRefresh);
    NotifyNewDay(targetRefreshList, DateTime::UtcNow(), &ITargetTimeRefresh::TargetTime,
                 &ITargetTimeRefresh::OnTargetTimeRefresh);
}

void Timer::FireDueEvents() {
    if (time_scale() == 0) return;
    const double due = game_time() + tolerance_seconds;
    // By index: what a callback adds is reached later in the same pass.
    for (std::size_t index = 0; index < timeEventList.size(); ++index) {
        // A copy, because the callback may grow the list and move its storage, or drop the last
        // other handle to the event while its action runs.
        const TimeEventPtr event = timeEventList[index];
        if (!event) continue;
        if (event->IsScheduled() && event->excuteTime <= due) {
            if (event->action) guarded(event->owner.get(), event->action);
            // The callback removed its own event, so there is nothing left to count down or
            // vacate.
            if (!timeEventList[index]) continue;
            if (event->times > 0) --event->times;
            // Counted from now: an event due at 10.0 that fires at 10.4 with an interval of 1 is
            // next due at 11.4. This also replaces a time the callback set itself.
            if (event->times != 0) event->SetExcuteTime(event->interval);
        }
        // Reached for events that aren't due as well, so one whose owner has died goes without
        // waiting for its time.
        if (!event->IsScheduled()) Vacate(index);
    }
}

}  // namespace game
