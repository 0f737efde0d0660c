/*
 * Checks when routines start, wait, fail and end. A walker's routines append letters to a shared
 * trail, so the final string shows how far each one got. The probe's component hosts them, while
 * the walker owns the code they run; the death of either must end them.
 */
#include "engine/scene/probe.h"

using namespace engine;

namespace {

/// A plain object with routines, as actors and panels are.
struct Walker : Tracked {
    // The trail lives outside the walker, so it can still be read after the walker's death.
    std::string& trail;
    explicit Walker(std::string& out) : trail(out) {}

    // Takes the string by value: the coroutine keeps its own copy across each wait, where a
    // reference to a temporary would dangle.
    Routine Walk(std::string steps) {
        for (const char step : steps) {
            trail += step;
            co_await seconds(0.1f);
        }
    }
    Routine Lead(Ref<Walker> other) {
        co_await other->Walk("ab");
        co_await until([&] { return trail.ends_with('!'); });
        trail += 'z';
    }
    Routine Blink(Ref<Object> host) {
        host->set_active(false);
        host->set_active(true);
        trail += '1';
        co_await next_frame();
        trail += '2';
    }
    Routine Fail() {
        co_await end_of_frame();
        throw std::runtime_error("tripped");
    }
    Routine FollowFailure() {
        co_await Fail();
        trail += 'x';
    }
};

class RoutineTest : public SceneTest {
protected:
    // Declared before the walker, which binds a reference to it.
    std::string trail;
    std::unique_ptr<Walker> walker = std::make_unique<Walker>(trail);
    Ref<Probe> host = probe("host");
};

}  // namespace

TEST_F(RoutineTest, BeginsAtOnceAndWaitsInGameTime) {
    const RoutineHandle routine = host->start_routine(walker->Lead(walker.get()));
    step(5);
    set_time_scale(0);
    wait(1);
    EXPECT_EQ(trail, "a");
    set_time_scale(1);
    step();
    EXPECT_EQ(trail, "ab");
    wait(1);
    trail += '!';
    EXPECT_TRUE(routine.running());
    step();
    EXPECT_EQ(trail, "ab!z");
    EXPECT_FALSE(routine.running());
}

TEST_F(RoutineTest, EndsWhenItsObjectDiesWhileHostedElsewhere) {
    Walker leader(trail);
    host->start_routine(walker->Walk("12"));
    host->start_routine(leader.Lead(walker.get()));
    walker.reset();
    wait(1);
    // Both routines stop at their first letter. Lead belongs to the living leader but was awaiting
    // the dead walker's Walk, so it ends too.
    EXPECT_EQ(trail, "1a");
    EXPECT_EQ(live_counts()["routines"], 0u);
}

TEST_F(RoutineTest, EndsWithItsHost) {
    host->start_routine(walker->Blink(host->object()));
    host->start_routine(walker->Walk("ab")).stop();
    host->start_routine(walker->Walk("cd"));
    host->object().set_active(false);
    host->start_routine(walker->Walk("ef"));
    host->object().set_active(true);
    host->start_routine(walker->Walk("gh"));
    host->destroy();
    wait(1);
    // Blink writes 1 before its first wait, then ends because it switched its host off. "ef"
    // writes nothing on an inactive host.
    EXPECT_EQ(trail, "1acg");
}

TEST_F(RoutineTest, AFailureEndsTheWholeChain) {
    host->start_routine(walker->FollowFailure());
    step(2);
    EXPECT_EQ(trail, "");
    EXPECT_EQ(logged.take_errors(), (Lines{"host (Probe): tripped"}));
}
