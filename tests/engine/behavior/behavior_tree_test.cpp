/*
 * Grows small behavior trees from Lua and checks what they do on each step. Say tasks write their
 * starts and ends into one shared trace, plant builds a body with a fresh tree and an empty trace,
 * and run returns the trace of some steps and empties it again. An expected string such as
 * "a.b|.c.||" thus shows which task ran in which step. The later tests put a body on real ground,
 * with senses and a path agent, and check where it goes.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/animation/animator.h"
#include "engine/behavior/sight.h"
#include "engine/behavior/task.h"
#include "engine/navigation/path_agent.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::string trace;

/// Writes its name when it starts and "." when it ends, and runs for `ticks` ticks in between.
class Say : public Action {
    // Ties the Lua field names to the members. left_ is absent because on_start sets it anew for
    // each run.
    void describe(TaskFields& fields) override {
        fields("name", name_);
        fields("ticks", ticks_);
        fields("fails", fails_);
        fields("adds_to", sum_);
        fields("disables", disables_);
    }
    void on_start() override {
        trace += name_;
        left_ = ticks_;
        sum_.set(sum_.get() + 1);
        // Disables the tree from within one of its own tasks, while the tree is still busy
        // starting it.
        if (disables_) object().get<BehaviorTree>()->disable();
    }
    // Reports running for ticks_ updates and ends on the one after: with 1 tick, a task started in
    // one step ends in the next.
    Status update() override { return left_-- > 0 ? Status::running : status_of(!fails_); }
    void on_end() override { trace += "."; }

    std::string name_;
    int ticks_ = 0, left_ = 0;
    bool fails_ = false, disables_ = false;
    SharedFloat sum_;
};
REGISTER_TASK(Say);

class IsSet : public Conditional {
    void describe(TaskFields& fields) override { fields("flag", flag_); }
    Status update() override { return status_of(flag_.get()); }
    SharedBool flag_;
};
REGISTER_TASK(IsSet);

struct Trees : EngineTest {
    Ref<Object> body;
    Ref<BehaviorTree> tree;

    // The task text is pasted into the tree's Lua table, so it may use say, fail and flag, and may
    // be preceded by further fields. The components land beside the tree on the body.
    void plant(const std::string& top_task, const std::string& other_components = "") {
        if (body) body->destroy_now();
        // Cleared only after the old body is gone, since tasks that end with it could still write
        // to the trace.
        trace.clear();
        body = make(R"(
            local function say(name, ticks) return Say { name = name, ticks = ticks } end
            local function fail(name, ticks) return Say { name = name, ticks = ticks, fails = true } end
            local flag = IsSet { flag = "$Flag" }
            return object "body" {
                BehaviorTree { tree = { variables = {Flag = false, Sum = 0}, objects = {"Target"}, )" +
                    top_task + "} }, " + other_components + "}");
        tree = body->get<BehaviorTree>();
    }
    /// The trace of some steps, each closed by "|".
    static std::string run(int steps) {
        for (int i = 0; i < steps; ++i) {
            step();
            trace += "|";
        }
        return std::exchange(trace, "");
    }
    static void lay_ground() {
        // The box reaches from y = -1 to 0, so bodies at height 0 stand on its top.
        make(R"(return object "ground" { BoxCollider { center = {0, -0.5, 0}, size = {20, 1, 20} } })");
    }
};

TEST_F(Trees, Composites) {
    // In the first case a ends at once and b starts in the same step; in the second step b ends
    // and c fails, so d never runs and the third step is empty. In the fifth, the failure of b
    // ends its sibling a early, hence two dots before c. Repeat takes one lap per step.
    const std::pair<const char*, const char*> cases[] = {
        {"Sequence { say 'a', say('b', 1), fail 'c', say 'd' }", "a.b|.c.||"},
        {"Selector { fail 'a', say 'b', say 'c' }", "a.b.|||"},
        {"Sequence { Inverter { fail('a', 1) }, say 'b' }", "a|.b.||"},
        {"Sequence { Parallel { say 'a', say('b', 2) }, say 'c' }", "a.b||.c.|"},
        {"Selector { Parallel { say('a', 9), fail('b', 1) }, say 'c' }", "ab|..c.||"},
        {"Sequence { Repeat { count = 2, say 'a' }, say 'b' }", "a.|a.b.||"},
        {"Repeat { fail 'a' }", "a.|a.|a.|"},
        {"Sequence { Wait { seconds = 2 / 60 }, say 'a' }", "||a.|"},
    };
    for (const auto& [top_task, expected] : cases) {
        plant(top_task);
        EXPECT_EQ(run(3), expected) << top_task;
    }
}

TEST_F(Trees, ConditionalAborts) {
    const struct {
        std::string abort;
        const char* when_raised;
        const char* when_lowered;
    } cases[] = {{"none", "|", "|"}, {"lower", ".a|", "|"}, {"self", "|", ".b|"}, {"both", ".a|", ".b|"}};
    // Each kind of abort is tried from both sides. With the flag down b is running, and raising it
    // lets "lower" break in from the branch above. With the flag up a is running, and lowering it
    // lets "self" give way to b. Where the abort does not apply, the running task just carries on
    // and the step stays empty. Nine ticks keep both tasks running throughout.
    for (const auto& [abort, when_raised, when_lowered] : cases) {
        for (bool flag : {false, true}) {
            plant("Selector { Sequence { abort = '" + abort + "', flag, say('a', 9) }, say('b', 9) }");
            tree->set_variable("Flag", flag);
            EXPECT_EQ(run(2), flag ? "a||" : "b||");
            tree->set_variable("Flag", !flag);
            EXPECT_EQ(run(1), flag ? when_lowered : when_raised) << abort;
        }
    }
}

TEST_F(Trees, OptionsSetAfterCreationHold) {
    plant("Sequence { say('a', 1), say 'b' }");
    // Set after the body was made but before its first step, which is still in time to keep the
    // tree from starting by itself.
    tree->start_when_enabled = false;
    tree->pause_when_disabled = tree->restart_when_complete = true;
    EXPECT_EQ(run(1), "|");
    tree->enable();
    // Once complete, the tree starts over in the next step, not in the same one.
    EXPECT_EQ(run(3), "a|.b.|a|");
    tree->disable();
    EXPECT_EQ(run(1), "|");
    tree->enable();
    // Switching the whole object off and on pauses the tree just as disabling it does: a was
    // started in the last step before the pause and now goes on to its end.
    body->set_active(false);
    body->set_active(true);
    EXPECT_EQ(run(2), ".b.|a|");

    tree->pause_when_disabled = false;
    // Without pausing, disabling ends the running task, which writes the dot, and enabling starts
    // again from the top.
    tree->disable();
    tree->enable();
    EXPECT_EQ(run(1), ".a|");
}

TEST_F(Trees, ARestartKeepsWhatTheGameHasSet) {
    plant("Say { ticks = 1, adds_to = '$Sum' }");
    tree->restart_when_complete = tree->reset_values_on_restart = true;
    tree->set_variable("Sum", 10.f);
    tree->set_variable("Undeclared", body);
    step(5);
    // Five steps hold three starts, each adding 1. The value is set back to the game's 10 before
    // each of them, so it reads 11, not 13, and not 1 as it would from the declared 0.
    EXPECT_EQ(tree->variable<float>("Sum"), 11);
    // The variable holds a float, and a value of another type is refused.
    EXPECT_THROW(tree->set_variable("Sum", true), std::invalid_argument);

    assets::replace_description("trees/other", "return { variables = {Sum = 0}, Say { adds_to = '$Sum', ticks = 9 } }");
    tree->set_tree("trees/other");
    step();
    // The new tree declares the sum as 0, but the game's 10 carries over and its one start adds 1.
    EXPECT_EQ(tree->variable<float>("Sum"), 11);
}

TEST_F(Trees, ATaskMayDisableItsOwnTree) {
    plant("Say { name = 'a', ticks = 9, disables = true }");
    // The task still gets its end, but none of its nine ticks.
    EXPECT_EQ(run(2), "a.||");
    EXPECT_FALSE(tree->is_playing());
}

TEST_F(Trees, TheTickIntervalIsGameTime) {
    plant("Repeat { say 'a' }");
    BehaviorTree::set_tick_interval(0.5f);
    wait(2);
    set_time_scale(0);
    wait(2);
    // Two seconds at half a second per tick make four laps. The two seconds with time standing
    // still add none.
    EXPECT_EQ(trace, "a.a.a.a.");
}

TEST_F(Trees, MistakesNameTheFileAndTheField) {
    const std::pair<std::string, const char*> cases[] = {
        {"Sequence { Nonsense {} }", "Nonsense"},
        {"Wait { minutes = 1 }", "minutes"},
        {"Wait { seconds = '$Missing' }", "$Missing"},
        {"variables = {Flag = true}, Wait { seconds = '$Flag' }", "seconds"},
        {"Inverter {}", "Inverter"},
    };
    for (const auto& [source, culprit] : cases) {
        assets::replace_description("trees/bad", "return {" + source + "}");
        EXPECT_THAT([] { assets::load<TreeDescription>("trees/bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("trees/bad"), testing::HasSubstr(culprit))));
    }
}

TEST_F(Trees, SeeksWhatItSeesThenAnimates) {
    lay_ground();
    make(R"(return object "prey" { layer = "Prey", position = {1, 0, 6}, SphereCollider { trigger = true } })");
    plant(R"(Sequence {
        WithinSight { layers = {"Prey"}, seen = "$Target" },
        Seek { target = "$Target", speed = 5, arriveDistance = 1 },
        SetAnimatorBool { name = "attack" },
    })",
          "PathAgent {}, Animator { controller = { parameters = {attack = false}, states = {} } }");
    // The prey is about 6.1 away and the seek stops at 1, so at speed 5 the way takes about a
    // second: not done yet here, but well over after the next wait.
    wait(0.5f);
    EXPECT_FALSE(body->get<Animator>()->get_bool("attack"));
    wait(2);
    EXPECT_TRUE(body->get<Animator>()->get_bool("attack"));
    EXPECT_NEAR(distance(body->position(), Vec3{1, 0, 6}), 1, 0.1f);
}

TEST_F(Trees, WanderKeepsStrolling) {
    lay_ground();
    plant("Wander { minWanderDistance = 2, maxWanderDistance = 4, speed = 4, angularSpeed = 720 }", "PathAgent {}");
    // A long run-up, so that an agent that gets stuck after a while is caught as well.
    wait(20);
    float walked = 0;
    for (int i = 0; i < 10 * steps_per_second; ++i) {
        step();
        walked += length(body->get<PathAgent>()->velocity()) * step_seconds;
    }
    // At speed 4, ten seconds allow 40 at most, so this leaves room for turns and short stops but
    // not for standing about.
    EXPECT_GT(walked, 25);
}

TEST_F(Trees, SightHasARangeAnAngleAndIsBlockedBySolidsOnly) {
    lay_ground();
    const auto scene = make(R"(return object "scene" {
        object "viewer" { CharacterController {} },
        object "zone" { position = {0, 0, 2}, BoxCollider { trigger = true } },
        object "wall" { layer = "Glass", position = {-1, 0, 2}, BoxCollider {} },
        object "ahead" { position = {0, 0, 4}, BoxCollider {} },
        object "aslant" { position = {2, 0, 3} },
        object "aside" { position = {3, 0, 2} },
        object "far" { position = {1, 0, 5} },
        object "hidden" { position = {-2, 0, 4} },
    })");
    const Object& viewer = *scene->at("viewer");
    // Objects are kept out for one reason each: "aside" is within range but 56 degrees off, "far"
    // is nearly ahead but 5.1 away, and "hidden" has the wall midway. "aslant", 34 degrees off, is
    // still inside the angle, and the trigger in front of "ahead" blocks nothing.
    Sight sight{.distance = 5};
    const std::pair<const char*, bool> cases[] = {
        {"ahead", true}, {"aslant", true}, {"aside", false}, {"far", false}, {"hidden", false}};
    for (const auto& [name, seen] : cases)
        EXPECT_EQ(sight.angle_to(viewer, *scene->at(name)).has_value(), seen) << name;
    // The smaller angle wins, not the smaller distance: "aslant" is nearer, at 3.6 against 4.
    EXPECT_EQ(sight.best_seen(viewer, std::vector{scene->at("aslant"), scene->at("ahead")}), scene->at("ahead"));
    sight.see_through = layer_mask("Glass");
    EXPECT_TRUE(sight.angle_to(viewer, *scene->at("hidden")));
}

}  // namespace
