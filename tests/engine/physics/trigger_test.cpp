/*
 * Runs trigger events and physics queries on small scenes around one trigger box of size 4. A
 * Recorder on that box writes enters and exits down as lines; tests step the engine, take the
 * lines and compare them. Overlaps are worked out during a step, so a change is heard after the
 * next one, while queries answer at once.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/flat_collider.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

#include <functional>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

struct Recorder : Component, FlatListener {
    Lines events;
    int stays = 0;
    std::function<void(Collider&)> on_enter;

    Lines take() { return std::exchange(events, {}); }
    void on_trigger_enter(Collider& other) override {
        // Written before on_enter runs, because that handler may throw or destroy the other
        // object, whose name would then be out of reach.
        events.push_back("+" + other.object().name());
        if (on_enter) on_enter(other);
    }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_trigger_exit(Collider& other) override { events.push_back("-" + other.object().name()); }
    void on_flat_trigger_enter(FlatCollider& other) override { events.push_back("+" + other.object().name()); }
    void on_flat_trigger_exit(FlatCollider& other) override { events.push_back("-" + other.object().name()); }
};

struct Triggers : EngineTest {
    Ref<Object> zone = make(R"(return object "zone" { BoxCollider { size = 4, trigger = true } })");
    Ref<BoxCollider> box = zone->get<BoxCollider>();
    Ref<Recorder> heard = zone->add<Recorder>();

    static Ref<Object> character(const std::string& name) {
        return make("return object '" + name + "' { CharacterController {} }");
    }
    Lines after_step() {
        step();
        return heard->take();
    }
};

TEST_F(Triggers, MeetCharactersAndTriggersButNotSolids) {
    make(R"(return object "wall" { BoxCollider {} })");
    make(R"(return object "coin" { SphereCollider { trigger = true } })");
    const auto hero = character("hero");
    const auto hero_heard = hero->add<Recorder>();
    // The solid wall overlaps the zone too but gives no line. Enters come in the order in which
    // the objects were made.
    EXPECT_EQ(after_step(), (Lines{"+coin", "+hero"}));
    EXPECT_EQ(hero_heard->take(), (Lines{"+zone", "+coin"}));
    EXPECT_EQ(heard->stays, 0);

    step(3);
    // The step of the enter counts no stay; after it, two overlaps over three steps give 6.
    EXPECT_EQ(heard->stays, 6);
    hero->set_position({9, 0, 0});
    EXPECT_EQ(after_step(), Lines{"-hero"});
}

TEST_F(Triggers, AHitBoxSwitchedOnWhileOverlappingEntersEachTime) {
    const auto hit_box = make(R"(return object "hit" { active = false, CharacterController { trigger = true } })");
    EXPECT_EQ(after_step(), Lines{});
    for (int swing = 0; swing < 2; ++swing) {
        hit_box->set_active(true);
        EXPECT_EQ(after_step(), Lines{"+hit"});
        // Switching off ends the overlap at once and without an exit, so the second round enters
        // again although no step ran in between.
        hit_box->set_active(false);
    }
    EXPECT_EQ(after_step(), Lines{});
}

TEST_F(Triggers, EveryWayOfRearmingGivesAFreshEnter) {
    character("hero");
    step();
    heard->take();
    // The cases share one zone, and each leaves it armed for the next. Shrinking the box to
    // nothing or making it solid ends the overlap with an exit; disabling the collider or its
    // object ends it silently.
    const struct {
        const char* name;
        std::function<void(bool)> arm;
        Lines when_disarmed;
    } cases[] = {
        {"size", [&](bool on) { box->set_size(Vec3{on ? 4.f : 0.f}); }, {"-hero"}},
        {"scale", [&](bool on) { zone->set_local_scale(on ? 1 : 0); }, {"-hero"}},
        {"solid", [&](bool on) { box->set_trigger(on); }, {"-hero"}},
        {"enabled", [&](bool on) { box->set_enabled(on); }, {}},
        {"active", [&](bool on) { zone->set_active(on); }, {}},
    };
    for (const auto& [name, arm, when_disarmed] : cases) {
        arm(false);
        EXPECT_EQ(after_step(), when_disarmed) << name;
        arm(true);
        EXPECT_EQ(after_step(), Lines{"+hero"}) << name;
    }
}

TEST_F(Triggers, HandlersMaySwitchOffDestroyAndThrow) {
    const auto first = character("first");
    character("second");
    const auto first_heard = first->add<Recorder>();
    // Switching the zone off in its first enter drops the enter of "second", but "first" still
    // hears its own side of the meeting.
    heard->on_enter = [&](Collider&) { zone->set_active(false); };
    EXPECT_EQ(after_step(), Lines{"+first"}) << "one hit for each swing";
    EXPECT_EQ(first_heard->take(), Lines{"+zone"});

    heard->on_enter = [&](Collider& other) {
        other.object().destroy_now();
        throw std::runtime_error("broken");
    };
    zone->set_active(true);
    // The handler throws for both characters, yet the second enter still arrives and one error is
    // logged for the two.
    EXPECT_EQ(after_step(), (Lines{"+first", "+second"}));
    EXPECT_EQ(logged.take_errors().size(), 1u);
    EXPECT_EQ(after_step(), Lines{});
}

TEST_F(Triggers, StaysRestBetweenStillTriggersButNeverForCharacters) {
    const auto coin = make(R"(return object "coin" { SphereCollider { trigger = true } })");
    const auto stays_in_a_step = [&] {
        heard->stays = 0;
        step();
        return heard->stays;
    };
    // Triggers that lie still stop sending stays after a while, and moving one wakes the pair. The
    // single stay at the end is the character's, as the coin rests again by then.
    wait(2);
    EXPECT_EQ(stays_in_a_step(), 0);
    coin->set_position({0.1f, 0, 0});
    EXPECT_EQ(stays_in_a_step(), 1);
    character("hero");
    wait(2);
    EXPECT_EQ(stays_in_a_step(), 1);
}

TEST_F(Triggers, QueriesSeeMovesAtOnceAndHonourLayers) {
    const auto block = make(R"(return object "block" { layer = "Block", position = {0, 0, 20}, BoxCollider {} })");
    // The direction has length 3, but distances count in world units: the block's near face at
    // 19.5 is 24.5 away from -5, so a reach of 30 finds it and 24 does not.
    const Ray ray{{0, 0, -5}, {0, 0, 3}};
    EXPECT_EQ(physics::cast_ray(ray, 30)->collider, box);
    EXPECT_NEAR(physics::cast_ray(ray, 30, layer_mask("Block"))->point.z, 19.5f, 0.001f);
    EXPECT_FALSE(physics::cast_ray(ray, 24, layer_mask("Block")));

    block->set_position({0, 0, 3});
    EXPECT_EQ(physics::overlap_sphere({0, 0, 2}, 1).size(), 2u);
    EXPECT_EQ(physics::overlap_sphere({0, 0, 2}, 1, layer_mask("Block")).size(), 1u);
    block->set_active(false);
    EXPECT_EQ(physics::overlap_sphere({0, 0, 2}, 1).size(), 1u);
}

TEST_F(Triggers, ATurningPointerSweepsFlatPoints) {
    const auto radar = make(R"(return object "radar" {
        object "pointer" { FlatCollider { center = {150, 0}, size = {300, 6}, report_to = ref ".." } },
        object "top" { position = {0, 200, 50}, FlatCollider { radius = 20 } },
        object "left" { position = {-200, 0, 0}, FlatCollider { size = 30 } },
    })");
    const auto radar_heard = radar->add<Recorder>();
    // A turn of 3 degrees moves the strip about 10.5 at a distance of 200, too little to jump over
    // targets 30 and 40 wide. The depth of "top" does not matter, and report_to brings the events
    // to the parent.
    for (int angle = 0; angle < 270; angle += 3) {
        radar->at("pointer")->set_local_euler({0, 0, angle});
        step();
    }
    EXPECT_EQ(radar_heard->take(), (Lines{"+top", "-top", "+left", "-left"}));
}

}  // namespace
