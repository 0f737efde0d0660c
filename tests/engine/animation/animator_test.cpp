/*
 * Plays controllers written as Lua text on a small object tree and checks the pose, the events and
 * the current state after a counted number of steps. The body carries the Animator, a Group and an
 * Ear that records events, and its child Arm is what most tracks move. At normal speed a step is a
 * sixtieth of a second, and the expected values are worked out from that.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animated_property.h"
#include "engine/assets/fields.h"
#include "engine/canvas/group.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Ear : Component, AnimationEventListener {
    void on_animation_event(const std::string& text) override {
        // Recorded first, because react may close or destroy the object that the ear sits on.
        heard += text;
        if (react) react(text);
    }
    std::string heard;
    std::function<void(const std::string&)> react;
    int writes = 0;
};

// Lets a track count how often it is written. The registration runs while the program starts,
// before a test can read a controller that names the property.
const bool registered = AnimatedProperty::add<Ear>(
    "Ear.writes", [](Ear&) { return 0.f; }, [](Ear& ear, float) { ++ear.writes; });

// The body is the inside of a Lua table, so callers write its fields without the outer braces.
// Reading happens at once, and faulty content throws from here.
Asset<AnimatorController> controller(const std::string& body) {
    return read_as<Asset<AnimatorController>>(assets::evaluate(R"(
        local function arm(property, keys) return { path = "Arm", property = property, keys = keys } end
        return {)" + body + "}"));
}

// Transitions without "from" apply in any state, and earlier ones win: die comes before cheer. A
// lap of swing lasts 0.5 seconds, up to its last event, and is sped up by the parameter pace.
constexpr char fighter[] = R"(
    parameters = { Speed = 0, attack = false, isDead = false, win = false, pace = 1, hop = "trigger" },
    initial = "idle",
    states = {
        idle = {},
        walk = { tracks = { arm("position.x", {{0, 11}}) } },
        swing = { speed_parameter = "pace", clip = { loop = true, events = {{0, "<"}, {0.25, "!"}, {0.5, ">"}} } },
        die = { tracks = { arm("rotation", {{0, {0, 0, 0}}, {0.5, {0, 0, 80}}}) } },
        cheer = {},
        hop = { length = 0.2, events = {{0, "^"}} },
    },
    transitions = {
        { to = "die", when = {{"isDead"}} },
        { to = "cheer", when = {{"win", true}} },
        { to = "hop", when = {{"hop"}} },
        { from = "hop", to = "idle", exit_time = 1 },
        { from = "idle", to = "walk", when = {{"Speed", ">", 0.1}}, fade = 0.1 },
        { from = "walk", to = "idle", when = {{"Speed", "<=", 0.1}} },
        { from = {"idle", "walk"}, to = "swing", when = {{"attack"}} },
        { from = "swing", to = "idle", when = {{"attack", false}}, exit_time = 1 },
    })";

class Animators : public EngineTest {
protected:
    void use(const std::string& body) { animator->set_controller(controller(body)); }

    // Declared first because the members below look themselves up in it. The arm's position (1, 2,
    // 3) and scale 2 are the resting pose that the tests count from.
    Ref<Object> body =
        make(R"(return object "body" { Animator {}, Group {}, object "Arm" { position = {1, 2, 3}, scale = 2 } })");
    Ref<Object> arm = body->at("Arm");
    Ref<Animator> animator = body->get<Animator>();
    Ref<Ear> ear = body->add<Ear>();
};

TEST_F(Animators, SampleEveryKindOfTrack) {
    // There is no Tail in the tree; the track is marked optional so that it can be left out.
    use(R"(states = { all = { events = {{0, "x"}}, tracks = {
        with(arm("position", {{0, 0}, {1, {4, 0, 0}}}), { relative = true }),
        with(arm("scale", {{0, 1}, {1, 3, "in_quad"}}), { relative = true }),
        arm("rotation.y", {{0, 0}, {1, 360}}),
        arm("active", {{0, false}, {0.6, true}}),
        { property = "Group.alpha", keys = {{0, 0}, {1, 1}} },
        { path = "Tail", optional = true, property = "scale", keys = {{0, 1}} },
    } } })");
    animator->sample("all", 0.5f);
    // A relative position is added: half of 4 on top of the resting 1 gives 3.
    EXPECT_EQ(arm->local_position(), Vec3(3, 2, 3));
    // A relative scale multiplies: in_quad at half time gives 1 + 2 * 0.25 = 1.5, times the
    // resting 2 is 3.
    EXPECT_EQ(arm->local_scale(), Vec3(3));
    // Half of 360 degrees turns the arm to face backwards; taking the short way between the keys
    // would not turn it at all.
    EXPECT_NEAR(arm->forward().z, -1, 1e-5);
    EXPECT_FALSE(arm->active_self());
    EXPECT_EQ(body->get<Group>()->alpha(), 0.5f);
    wait(1);
    // Play goes on from the sampled 0.5 and passes the key at 0.6. The event at 0 lies behind that
    // start and stays unheard.
    EXPECT_TRUE(arm->active_self());
    EXPECT_EQ(ear->heard, "");
}

TEST_F(Animators, CrossFadeAndLeaveAloneWhatIsNotAnimated) {
    use(fighter);
    step();
    animator->set_float("Speed", 1);
    // A name the controller does not have must do no harm.
    animator->set_bool("unknown", true);
    arm->set_local_position({1, 7, 3});
    step(3);
    // The fade takes 0.1 seconds, six steps. After three, x is halfway between the resting 1 and
    // the walk's 11.
    EXPECT_NEAR(arm->local_position().x, 6, 1e-4);
    step(5);
    EXPECT_EQ(arm->local_position(), Vec3(11, 7, 3));
    animator->set_float("Speed", 0);
    step();
    // The way back has no fade, so x returns in one step. The 7 in y was set by hand and survives,
    // since just x is animated.
    EXPECT_EQ(arm->local_position(), Vec3(1, 7, 3));
}

TEST_F(Animators, EventsComeOncePerLapAtAnyPace) {
    // At pace 30 a step covers exactly one lap, and at 200 more than six, so events must not be
    // lost or doubled when laps are skipped over.
    for (const float pace : {1.f, 0.7f, 3.f, 30.f, 200.f}) {
        use(fighter);
        ear->heard.clear();
        animator->set_float("pace", pace);
        animator->set_bool("attack", true);
        step(300);
        std::string laps;
        // The 300 steps are 5 seconds, or 10 laps at pace 1.
        for (int i = 0; i < round_to_int(pace * 10); ++i) laps += "<!>";
        // The next lap may just have begun.
        EXPECT_TRUE(ear->heard == laps || ear->heard == laps + "<") << pace << ": " << ear->heard.size();
    }
}

TEST_F(Animators, ExitTimeFinishesTheLapAndStartsNoOther) {
    use(fighter);
    animator->set_bool("attack", true);
    // One lap is 30 steps, so the attack ends 10 steps into the second lap. After 19 more, one
    // step of that lap is left.
    step(40);
    animator->set_bool("attack", false);
    step(19);
    EXPECT_EQ(animator->state(), "swing");
    // The next step could now run through three laps, but the exit at the end of the second must
    // cut it short.
    animator->set_speed(100);
    step();
    EXPECT_EQ(animator->state(), "idle");
    EXPECT_EQ(ear->heard, "<!><!>");
}

TEST_F(Animators, AnyStateKeepsItsPriorityAndTriggersFireOnce) {
    use(fighter);
    animator->set_trigger("hop");
    step(3);
    // The hop lasts 12 steps, so this one interrupts the first after three and starts it again.
    animator->set_trigger("hop");
    wait(1);
    // A trigger that stayed set would start a third hop within this second.
    EXPECT_EQ(ear->heard, "^^");
    EXPECT_EQ(animator->state(), "idle");
    animator->set_bool("win", true);
    animator->set_bool("isDead", true);
    wait(1);
    // Both conditions hold. Only die turns the arm, so 80 degrees shows that it was chosen over
    // cheer.
    EXPECT_NEAR(arm->local_euler().z, 80, 0.01f);
}

TEST_F(Animators, PanelClipsRunAtTimeScaleZeroAndMayCloseTheirObject) {
    use(R"(states = {
        Show = { events = {{0.1, "Show"}}, tracks = { arm("scale", {{0, 0}, {0.1, 2}}) } },
        Hide = { events = {{0.1, "Hide"}}, tracks = { { property = "Group.alpha", keys = {{0, 1}, {0.1, 0}} } } } })");
    animator->set_unscaled_time(true);
    set_time_scale(0);
    ear->react = [&](const std::string& text) { body->set_active(text != "Hide"); };
    animator->play("Hide");
    step(4);
    // Playing the same state again starts it over: the event at 0.1 seconds is now six steps away,
    // not two.
    animator->play("Hide");
    step(5);
    EXPECT_TRUE(body->is_active());
    step();
    EXPECT_FALSE(body->is_active());

    body->set_active(true);
    animator->play("Show");
    // Play writes the first keys at once, without waiting for a step.
    EXPECT_EQ(arm->local_scale(), Vec3(0));
    // Hide had faded the group to 0. Show has no track for it, so the resting value returns.
    EXPECT_EQ(body->get<Group>()->alpha(), 1);
    wait(1);
    EXPECT_EQ(ear->heard, "HideShow");

    // The object goes away in the middle of the animator's own step, which has to survive that.
    ear->react = [&](const std::string&) { body->destroy_now(); };
    animator->play("Hide");
    wait(1);
    EXPECT_FALSE(body);
}

TEST_F(Animators, DisablingFreezesAndDeactivatingRestarts) {
    use(R"(initial = "a", states = { a = { tracks = { arm("position.x", {{0, 0}, {1, 60}}) } } })");
    step(10);
    animator->set_enabled(false);
    step(10);
    animator->set_enabled(true);
    step();
    // The track moves one unit a step: ten before the pause, none during it and one after.
    EXPECT_NEAR(arm->local_position().x, 11, 1e-3);
    body->set_active(false);
    body->set_active(true);
    step();
    // Switching the object off and on starts the state from 0, so one step gives 1 and not 12.
    EXPECT_NEAR(arm->local_position().x, 1, 1e-3);
}

TEST_F(Animators, SwappingRestoresThePoseAndKeepsParameters) {
    use(fighter);
    animator->set_float("Speed", 2);
    wait(1);
    use("parameters = { Speed = 0 }");
    EXPECT_EQ(arm->local_position(), Vec3(1, 2, 3));
    // The new controller's default of 0 does not replace a value set earlier.
    EXPECT_EQ(animator->get_float("Speed"), 2);
}

TEST_F(Animators, AFinishedClipWritesNothing) {
    use(R"(initial = "a", states = { a = { tracks = { { property = "Ear.writes", keys = {{0, 0}, {0.1, 1}} } } } })");
    wait(2);
    // The clip fills six steps; the rest of the two seconds must add no writes.
    EXPECT_EQ(ear->writes, 6);
}

TEST_F(Animators, ShippedControllersFitTheRigAndFinishTheirSwing) {
    const auto figure = make(R"(return import("kit/rig").figure { model = "models/people/miner" })");
    const auto rig = figure->require<Animator>();
    const auto weapon = figure->add<Ear>();
    for (const char* path : {"animator/archer", "animator/person"}) {
        rig->set_controller(path);
        weapon->heard.clear();
        rig->set_bool("attack", true);
        step();
        // Cleared after a single step, so the events below come from a swing that finishes by
        // itself.
        rig->set_bool("attack", false);
        wait(3);
        EXPECT_THAT(weapon->heard, testing::StartsWith("attack")) << path;
        EXPECT_EQ(rig->state(), "idle");
    }
    // The ear is emptied in each round, so this is what the last controller sent.
    EXPECT_EQ(weapon->heard, "attackend");
}

TEST_F(Animators, BadContentIsNamed) {
    // Each case pairs a faulty body with words that the error must contain to help its writer find
    // the place.
    const std::pair<const char*, const char*> cases[] = {
        {R"(states = { a = { tracks = { arm("position.w", {{0, 1}}) } } })", "position.w"},
        {R"(states = { a = { tracks = { arm("scale", {}) } } })", "keys of scale"},
        {R"(states = { a = { length = 1, events = {{2, "late"}} } })", "length"},
        {R"(states = { a = {} }, transitions = { { to = "b" } })", "state \"b\""},
        {R"(states = { a = {} }, transitions = { { to = "a", when = {{"run"}} } })", "parameter \"run\""},
    };
    for (const auto& [lua, complaint] : cases) {
        EXPECT_THAT([lua = lua] { controller(lua); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    use(R"(initial = "a", states = { a = { loop = true, tracks = { { path = "Leg", property = "scale", keys = {{1, 1}} } } } })");
    step(5);
    // Whether Leg exists depends on the object, so this is logged during play and not thrown on
    // reading. Five steps of a looping state must report it once.
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("Leg")));
}

}  // namespace
