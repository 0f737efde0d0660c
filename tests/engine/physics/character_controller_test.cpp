/*
 * Moves a capsule character among box colliders and checks where it comes to rest, whether it
 * stays grounded and which contacts it reports. Most tests use walk, which takes a step and then a
 * simple move, so that gravity and ground contact are worked out as in play; others call move
 * directly to control a single displacement. At 60 steps a second, 60 steps at speed 3 cover 3
 * units. Ground tops are at height 0, where the character's own origin rests.
 */
#include "engine/physics/character_controller.h"

#include "platform/random.h"
#include "support/engine_test.h"

#include <cmath>

using namespace engine;

namespace {

struct Character : EngineTest {
    // The shield is a solid child at the edge of the capsule. Every test thus also shows that a
    // character is not blocked by colliders of its own. The controller below is read from this
    // object, so the order of the two fields matters.
    Ref<Object> hero = make(R"(return object "hero" {
        CharacterController { center = {0, 1, 0}, radius = 0.45, height = 2 },
        object "shield" { position = {0.5, 1, 0}, BoxCollider {} },
    })");
    Ref<CharacterController> controller = hero->get<CharacterController>();

    static Ref<Object> solid(Vec3 center, Vec3 size, Vec3 angles = {}) {
        const auto object = Object::create("solid");
        object->set_position(center);
        object->set_euler(angles);
        object->add<BoxCollider>()->set_size(size);
        return object;
    }
    static Ref<Object> ground() { return solid({0, -0.5f, 0}, {60, 1, 60}); }

    /// Returns the number of steps spent in the air.
    int walk(Vec3 velocity, int steps) {
        int airborne = 0;
        for (int i = 0; i < steps; ++i) {
            step();
            controller->simple_move(velocity);
            airborne += !controller->is_grounded();
        }
        return airborne;
    }
    void expect_at(Vec3 place, float tolerance = 0.02f) {
        const Vec3 at = hero->position();
        EXPECT_LT(distance(at, place), tolerance) << at.x << ", " << at.y << ", " << at.z;
    }
};

TEST_F(Character, SlidesAlongTiledWallsOverTiledGroundWithoutCatching) {
    for (int i = 0; i < 8; ++i) {
        const float x = 5.98f * static_cast<float>(i);
        solid({x, -0.5f, 0}, {5.98f, 1, 5.98f});
        solid({x, 1, 1.1f}, {5.98f, 2, 0.2f});
    }
    // Six seconds at speed 6 make 36 units along the wall, with no speed lost at the seams. The
    // wall's face is at z = 1, and a radius of 0.45 leaves the centre at 0.55.
    EXPECT_EQ(walk({6, 0, 6}, 360), 0);
    expect_at({36, 0, 0.55f}, 0.1f);
}

TEST_F(Character, TakesStepsAndRampsButNotLedges) {
    ground();
    solid({3, 0.15f, 0}, {2, 0.3f, 4});
    // Turned by 25 degrees and sunk, the box becomes a ramp about 0.43 high. That is nearly the
    // height of the ledge behind it, so the slope decides what can be climbed and not the height
    // alone.
    solid({9, 0, 0}, {2, 2, 4}, {0, 0, 25})->set_position({9, -0.9f, 0});
    solid({15, 0.22f, 0}, {2, 0.44f, 4});
    EXPECT_EQ(walk({3, 0, 0}, 60), 0);
    expect_at({3, 0.3f, 0});
    walk({3, 0, 0}, 400);
    // The ledge begins at 14, and the radius keeps the centre 0.45 before it.
    expect_at({13.55f, 0, 0});
}

TEST_F(Character, NeverTunnels) {
    solid({0, -0.01f, 0}, {60, 0.02f, 60});
    solid({5, 1, 0}, {0.02f, 2, 60});
    hero->set_position({0, 40, 0});
    // A single move far longer than the floor is thick, so the path has to be swept and not just
    // its end tested.
    controller->move({0, -1e6f, 0});
    EXPECT_TRUE(controller->is_grounded());
    controller->move({25, 0, 0});
    expect_at({4.54f, 0, 0});
}

TEST_F(Character, StaysInsideASharpCorneredPenAndIsNeverWedged) {
    ground();
    // The side walls lean towards each other by 12 degrees and meet in a sharp corner on the
    // right, with the third wall closing the left.
    solid({0, 1, 1.5f}, {20, 2, 0.1f}, {0, 12, 0});
    solid({0, 1, -1.5f}, {20, 2, 0.1f}, {0, -12, 0});
    solid({-4, 1, 0}, {0.1f, 2, 20});
    platform::Random random;
    for (int leg = 0; leg < 150; ++leg) {
        ASSERT_EQ(walk({random.range(-8.f, 12.f), 0, random.range(-8.f, 8.f)}, 30), 0);
        const Vec3 at = hero->position();
        // The limits are the faces of the walls less the radius, with a small margin. 0.212 is the
        // tangent of 12 degrees, by which the room on each side narrows.
        ASSERT_TRUE(at.x > -3.6f && std::abs(at.z) < 1.05f - at.x * 0.212f && std::abs(at.y) < 0.01f) << leg;
    }
    // Pushes deep into the corner first; coming back to -3.95 + 0.45 = -3.5 shows that it did not
    // get stuck.
    walk({8, 0, 0}, 120);
    walk({-8, 0, 0}, 120);
    EXPECT_NEAR(hero->position().x, -3.5f, 0.02f);
}

TEST_F(Character, GroundScaledFromZeroUnderItEndsUpCarryingIt) {
    for (float sinking : {0.f, 0.03f, 0.1f}) {
        const auto cell = Object::create("cell");
        // The top stays at height 0 at every scale, while the side reaches out to 3 times the
        // scale. It gets to the hero at x = 2 around step 8 of 12, when the hero may have sunk
        // well below the top. It has to be lifted, not pushed aside.
        solid({0, -1, 0}, {6, 2, 6})->set_parent(cell);
        hero->set_position({2, 0, 0});
        for (int i = 0; i <= 12; ++i) {
            cell->set_local_scale(static_cast<float>(i) / 12);
            step();
            controller->move({0, -sinking, 0});
        }
        EXPECT_TRUE(controller->is_grounded()) << sinking;
        EXPECT_NEAR(hero->position().y, 0, 0.01f) << sinking;
        EXPECT_NEAR(hero->position().x, 2, 0.01f) << sinking;
        cell->destroy_now();
    }
}

TEST_F(Character, ASolidThatAppearsOnItNeitherFlingsNorHoldsIt) {
    ground();
    walk({}, 1);
    // The box closes around the lower half of the hero. Standing still must not throw it out, and
    // walking away goes at full speed.
    const auto around = solid({0.3f, 0, 0}, {2, 1.9f, 2});
    walk({}, 5);
    expect_at({0, 0, 0});
    walk({-3, 0, 0}, 60);
    expect_at({-3, 0, 0});

    // Now the box overlaps the hero's left side by 0.25. Walking into it for ten seconds gets no
    // deeper, and walking away is free.
    around->set_position({-4.2f, 0, 0});
    walk({-3, 0, 0}, 600);
    expect_at({-3, 0, 0});
    walk({3, 0, 0}, 60);
    expect_at({0, 0, 0});
}

TEST_F(Character, IsBlockedByCharactersButNotByHitBoxesOrPathObstacles) {
    ground();
    make(R"(return object "things" {
        object "hit" { position = {2, 1, 0}, CharacterController { trigger = true } },
        object "hint" { position = {4, 1, 0}, BoxCollider { paths_only = true } },
        object "other" { position = {7, 1, 0}, CharacterController {} },
    })");
    walk({5, 0, 0}, 120);
    // The first two are passed through. The third stops the hero 0.95 before its centre, the sum
    // of both radii.
    expect_at({6.05f, 0, 0});
}

TEST_F(Character, FallsAfterATeleportAndReportsContacts) {
    struct Listener : Component, ContactListener {
        std::string heard;
        void on_contact_enter(const Contact& contact) override { heard += contact.normal.y > 0.9f ? "+" : "?"; }
        // Adds one mark for a whole run of stays, so the text does not depend on the number of
        // steps.
        void on_contact_stay(const Contact&) override { heard += heard.ends_with('=') ? "" : "="; }
        void on_contact_exit(const Contact&) override { heard += "-"; }
    };
    const auto listener = hero->add<Listener>();
    ground();
    walk({}, 4);
    hero->set_position({9, 4.9f, 9});
    EXPECT_FALSE(controller->is_grounded());
    // Falling 4.9 units at a gravity of 9.8 takes one second, or 60 steps.
    EXPECT_NEAR(walk({}, 90), 60, 2);
    expect_at({9, 0, 9});
    EXPECT_EQ(listener->heard, "+=-+=");
}

}  // namespace
