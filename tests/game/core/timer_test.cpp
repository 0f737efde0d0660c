/*
 * Drives Timer with whole frames and counts when callbacks run, then checks how TimeTool rounds
 * the clock and writes durations. The timer tests step or wait in game time, at 60 steps a second,
 * and compare what the callbacks recorded. Callbacks write to local variables by reference, so
 * those variables have to outlive the events.
 */
#include "game/core/time/Timer.h"

#include <gmock/gmock.h>

#include "game/core/Const.h"
#include "game/core/time/TimeTool.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using TimerTest = GameTest;

TEST_F(TimerTest, FiresOnTheStepThatIsDueAsOftenAsAsked) {
    // The timer is created and stepped once before the count begins, so its first frame does not
    // shift the results.
    Timer::Instance();
    step();
    const auto began = step_count();
    std::vector<int> once, thrice, never;
    const auto note = [began](std::vector<int>& steps) {
        return [&, began] { steps.push_back(step_count() - began); };
    };
    Timer::After(0.3f, no_owner, note(once));
    Timer::Repeat(0.1f, 3, 1, no_owner, note(thrice));
    Timer::Repeat(0.1f, 0, 1, no_owner, note(never));
    wait(5);
    // 0.3 s at 60 steps a second is 18 steps.
    EXPECT_THAT(once, ElementsAre(18));
    // The first call comes after 0.1 s, at step 6, and the others one second, or 60 steps, apart:
    // 66 and 126.
    EXPECT_THAT(thrice, ElementsAre(6, 66, 126));
    EXPECT_THAT(never, ElementsAre());
    EXPECT_EQ(Timer::Instance().ScheduledCount(), 0u);
}

TEST_F(TimerTest, CallbacksMayChangeTheListUnderThePass) {
    std::string order;
    TimeEventPtr self, victim;
    // `self` is captured by reference because it is assigned only after the callback has been
    // made.
    self = Timer::Every(0, no_owner, [&] {
        order += 'a';
        Timer::Cancel(self);
        Timer::Cancel(victim);
        Timer::After(0, no_owner, [&] { order += 'd'; });
    });
    Timer::After(0, no_owner, [&] { order += 'b'; });
    victim = Timer::After(0, no_owner, [&] { order += 'c'; });
    step();
    // "c" is cancelled before its turn in the same pass, while "d", added during the pass, still
    // runs in that step.
    EXPECT_EQ(order, "abd");
    step(3);
    EXPECT_EQ(order, "abd");
}

TEST_F(TimerTest, AFailingCallbackCountsAsFiredAndHoldsNobodyUp) {
    int failures = 0, others = 0;
    Timer::After(0, no_owner, [&] { throw std::runtime_error(fmt::format("failure {}", ++failures)); });
    Timer::After(0, no_owner, [&] { ++others; });
    step();
    EXPECT_EQ(others, 1);
    step(3);
    // The counter is in the message, so a second attempt would show up as "failure 2".
    EXPECT_THAT(logged.take_errors(), ElementsAre(testing::HasSubstr("failure 1")));
}

TEST_F(TimerTest, AnEventOutlastsItsOwnersSleepButNotItsDeath) {
    const auto owner = Object::create("owner");
    int ticks = 0;
    const auto event = Timer::Every(1, owner, [&] { ++ticks; });
    owner->set_active(false);
    wait(2.5f);
    owner->destroy();
    wait(2);
    // The ticks at 1 s and 2 s come while the owner is inactive; after its destruction there are
    // no more.
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(event->IsScheduled());
    // The one reference left is the test's own, so the timer has let go of the event.
    EXPECT_EQ(event.use_count(), 1);
}

TEST_F(TimerTest, StandsStillWithTheGameAndCanBePushedBack) {
    bool fired = false, at_once = false;
    const auto event = Timer::After(1, no_owner, [&] { fired = true; });
    wait(0.5f);
    Const::SetIsGamePlaying(false);
    Timer::After(0, no_owner, [&] { at_once = true; });
    wait(5);
    EXPECT_FALSE(at_once);
    EXPECT_NEAR(event->SecondsLeft(), 0.5f, 0.001f);

    Const::SetIsGamePlaying(true);
    // Half a second was left, so now 1.5 s are: nothing by 1.4 s, fired by 1.6 s.
    event->excuteTime += 1;
    wait(1.4f);
    EXPECT_FALSE(fired);
    wait(0.2f);
    EXPECT_TRUE(fired);
}

TEST_F(TimerTest, TellsOfTheNextLocalDayOnce) {
    struct Listener : Tracked, IDailyRefresh {
        void OnDailyRefresh() override { ++days; }
        int days = 0;
    } listener;
    platform::device::facts().utc_offset = 3600;
    // With the offset of one hour this is 23:59:58 local time, two seconds before the new day.
    platform::clock::set(DateTime::From({2024, 12, 31, 22, 59, 58}).seconds);
    Timer::Instance().AddDailyRefreshEvent(&listener);
    // Added twice, the listener must still be told once.
    Timer::Instance().AddDailyRefreshEvent(&listener);
    wait(1);
    EXPECT_EQ(listener.days, 0);
    wait(2);
    EXPECT_EQ(listener.days, 1);
}

TEST(TimeTool, RoundsTheClockHalfToEven) {
    for (const auto& [now, rounded] : {std::pair{100.5, 100}, {101.5, 102}, {101.49, 101}, {100.51, 101}}) {
        platform::clock::set(now);
        EXPECT_EQ(TimeTool::ClientUTCNowSeconds(), rounded);
    }
}

TEST(TimeTool, WritesDurations) {
    using enum TimeTool::Type;
    // `from` is the largest unit written, and what exceeds it stays in it: 3700 s from Minute is
    // 61m40s, not 1h01m40s.
    const auto padded = [](double seconds, TimeTool::Type from) {
        return TimeTool::SpecificText(seconds, from, "d", "h", "m", "s");
    };
    EXPECT_EQ(padded(65.9, Minute), "01m05s");
    EXPECT_EQ(padded(3700, Minute), "61m40s");
    EXPECT_EQ(padded(3700, Second), "3700s");
    EXPECT_EQ(padded(90061, Hour), "25h01m01s");
    EXPECT_EQ(padded(90061, Day), "01d01h01m01s");
    EXPECT_EQ(padded(-1, Minute), "00:00s");
    // At most two neighbouring units appear and a zero second one is left out. 3659 s is 1h 0m 59s
    // and gives "1h"; 97140 s is 1d 2h 59m and gives "1d2h".
    for (const auto& [seconds, text] :
         {std::pair{0, "00:00s"}, {59, "59s"}, {61, "1m1s"}, {3659, "1h"}, {3660, "1h1m"}, {97140, "1d2h"}}) {
        EXPECT_EQ(TimeTool::Text(seconds, "d", "h", "m", "s"), text);
    }
}

}  // namespace
}  // namespace game
