/*
 * Checks the order and the end of object lifetimes, messages, delayed calls and scenes. Probe
 * records its handlers as lines such as "a.start", and take_calls() returns the lines so far and
 * clears them. Code put into Probe::reactions under such a line runs inside that handler, so tests
 * can destroy or throw in the middle of a step.
 */
#include "engine/scene/delayed_call.h"
#include "engine/scene/messages.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

using namespace engine;

TEST_F(SceneTest, HandlersRunInTheirOrder) {
    const auto a =
        make(R"(return object "a" { Probe {}, object "b" { Probe {} }, object "c" { active = false, Probe {} } })");
    // A parent gets create and enable before its child does; the inactive "c" hears nothing.
    EXPECT_EQ(take_calls(), (Lines{"a.create", "a.enable", "b.create", "b.enable"}));
    step();
    EXPECT_EQ(take_calls(), (Lines{"a.start", "b.start", "a.update", "b.update"}));

    const auto b = a->at("b");
    // destroy() waits for the end of the step, so the handle stays usable and one more update
    // runs.
    a->destroy();
    EXPECT_TRUE(b);
    step();
    EXPECT_EQ(take_calls(), (Lines{"a.update", "b.update", "a.disable", "a.destroy", "b.disable", "b.destroy"}));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->name(), std::logic_error);
    EXPECT_EQ(live_counts()["objects"], 0u);
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnObject) {
    for (const std::string handler : {"create", "enable", "start", "update"}) {
        Probe::reactions["a." + handler] = [](Probe& self) {
            self.object().destroy_now();
            self.number = 1;  // Still its own memory.
        };
        const auto a = probe("a");
        step(2);
        EXPECT_FALSE(a) << handler;
        EXPECT_EQ(std::ranges::count(take_calls(), "a.destroy"), 1) << handler;
        // Reactions outlast the objects and would otherwise act in the next round.
        Probe::reactions.clear();
    }
}

TEST_F(SceneTest, ADestroyHandlerMayRescueOrAddChildren) {
    const auto cart = make(R"(return object "cart" { Probe {}, object "rider" { Probe {} } })");
    const auto rider = cart->at("rider");
    Ref<Object> latecomer;
    Probe::reactions["cart.destroy"] = [&](Probe& self) {
        // Taken out in time, the rider lives on, while a child added to the dying cart goes down
        // with it.
        rider->set_parent(nullptr);
        latecomer = Object::create("late", self.object());
    };
    cart->destroy_now();
    step();
    EXPECT_TRUE(rider && rider->get<Probe>()->is_running());
    EXPECT_FALSE(latecomer);
}

TEST_F(SceneTest, AFailingHandlerIsLoggedOnceAndTheRestGoOn) {
    // The target is empty, so the call throws. Three steps still log one line, and "b" keeps its
    // updates.
    Probe::reactions["a.update"] = [](Probe& self) { self.target->name(); };
    probe("a");
    probe("b");
    step(3);
    EXPECT_EQ(logged.take_errors(), (Lines{"a (Probe): used an empty handle to Object"}));
    EXPECT_EQ(std::ranges::count(take_calls(), "b.update"), 3);
}

TEST_F(SceneTest, ListenersMayChangeDuringDispatch) {
    const auto a = probe("a"), b = probe("b"), c = probe("c"), d = probe("d");
    std::string heard;
    // Leaving counts at once, so b and c are skipped in this round, while the newcomer waits for
    // the next message. Thus 'a' gives "ad" and 'x' gives "dn". Being inactive does not stop d
    // from hearing.
    messages::listen("ping", a, [&](const Message& message) {
        heard += message.as<char>();
        messages::stop_listening("ping", a);
        messages::stop_listening("ping", b);
        c->object().destroy_now();
        messages::listen("ping", no_owner, [&] { heard += 'n'; });
    });
    messages::listen("ping", b, [&] { heard += 'b'; });
    messages::listen("ping", c, [&] { heard += 'c'; });
    messages::listen("ping", d, [&] { heard += 'd'; });
    d->object().set_active(false);
    messages::send("ping", 'a');
    messages::send("ping", 'x');
    EXPECT_EQ(heard, "addn");
}

TEST_F(SceneTest, DelayedCallsFollowGameTimeAndTheirOwner) {
    const auto a = probe("a"), b = probe("b");
    std::string fired;
    const DelayedCall first = call_after(0.1f, a, [&] { fired += 'a'; });
    call_after(0.1f, b, [&] { fired += 'b'; });
    call_after(0.1f, a, [&] { fired += 'c'; }).cancel();
    call_after_real(0.5f, a, [&] { fired += 'r'; });
    // An inactive owner keeps its calls, a destroyed one loses them.
    a->object().set_active(false);
    b->destroy();
    // Five steps fall short of 0.1 seconds. Stopped game time then holds the first call back while
    // the real-time one fires, and the single step at the end completes it.
    step(5);
    set_time_scale(0);
    wait(1);
    EXPECT_EQ(fired, "r");
    EXPECT_TRUE(first.pending());
    set_time_scale(1);
    step();
    EXPECT_EQ(fired, "ra");
    EXPECT_FALSE(first.pending());
}

TEST_F(SceneTest, ScenesLoadLateAndKeptObjectsGoLast) {
    assets::replace_description("scenes/One", R"(return { object "one" { Probe {} } })");
    assets::replace_description(
        "scenes/Two", R"(return { object "two" { Probe { partner = ref "far" } }, object "far" { Probe {} } })");
    const auto kept = probe("kept"), lost = probe("lost");
    kept->object().keep_across_scenes();
    // Loading takes two steps: the first removes the old objects, the second starts the new scene,
    // and done() turns true after its start handlers.
    const SceneLoad load = scenes::load("One");
    EXPECT_TRUE(lost);
    step();
    EXPECT_FALSE(lost || load.done());
    Probe::reactions["one.start"] = [&](Probe&) { EXPECT_FALSE(load.done()); };
    step();
    EXPECT_TRUE(load.done());

    scenes::load("Two", LoadMode::additive);
    // A missing scene is logged and leaves the others alone. Neither it nor the additive load
    // changes last_single().
    scenes::load("Missing");
    step(2);
    EXPECT_EQ(logged.take_errors(), (Lines{"there is no resource \"scenes/Missing\""}));
    EXPECT_EQ(scenes::last_single(), "One");
    EXPECT_EQ(find_all<Probe>().size(), 4u);
    find_object("two")->destroy_now();
    find_object("far")->destroy_now();

    take_calls();
    set_paused(false);
    shut_down();
    // The quits run before anything is taken down, and the object kept across scenes goes last.
    EXPECT_EQ(take_calls(),
              (Lines{"kept.quit", "one.quit", "one.disable", "one.destroy", "kept.disable", "kept.destroy"}));
}

TEST_F(SceneTest, PlacementSurvivesNewParentsAndZeroScale) {
    const auto arm = make(R"(return object "arm" { position = {1, 0, 0}, rotation = {0, 90, 0}, scale = 2 })");
    const auto hand = make(R"(return object "hand" { position = {0, 0, 1} })", arm);
    // The arm doubles the hand's 1 forward and turns it to the right, so x is 1 + 2 = 3.
    EXPECT_LT(distance(hand->position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(distance(hand->forward(), axis::right), 1e-5f);
    const auto stamp = hand->change_stamp();
    hand->set_parent(nullptr);
    // The hand has not moved in the world, but its local values are new, so the stamp changes.
    EXPECT_NE(hand->change_stamp(), stamp);
    EXPECT_LT(distance(hand->local_position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_EQ(hand->local_scale(), Vec3(2));
    EXPECT_LT(distance(to_euler(from_euler({20, 250, 70})), Vec3(20, 250, 70)), 1e-3f);

    arm->set_local_scale(0);
    hand->set_parent(arm);
    hand->set_position({5, 5, 5});
    // Under a scale of zero no local position leads to (5, 5, 5), so the hand stays at the arm's
    // place.
    EXPECT_EQ(hand->position(), Vec3(1, 0, 0));
    EXPECT_THROW(arm->set_parent(hand), std::logic_error);
}
