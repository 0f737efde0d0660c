/*
 * Checks overlaps and ray hits of boxes, spheres and capsules with tables of cases. Overlaps are
 * asked for in both orders against one fixed cube, so a routine that treats its two arguments
 * differently shows up. Rays start at the origin and reach 10 along the forward axis.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

using namespace engine;
using physics::Shape;

TEST(Shape, Overlaps) {
    // Sizes are full lengths, so this cube reaches 1 from its centre. Turned by 45 degrees, a box
    // of size 2 reaches 1.414: centred at 2.3, its corner is at 0.886 and inside. Faces that
    // merely touch at x = 1 do not overlap.
    const Shape cube = Shape::box({0, 0, 0}, Vec3{2});
    const Quat diamond = from_euler({0, 45, 0}), lying = from_euler({0, 45, 90});
    const struct {
        const char* name;
        Shape other;
        bool overlap;
    } cases[] = {
        {"box inside", Shape::box({0.1f, 0, 0}, Vec3{0.2f}, diamond), true},
        {"box around", Shape::box({3, 0, 0}, Vec3{40}), true},
        {"same box", cube, true},
        {"box side by side", Shape::box({2, 0, 0}, Vec3{2}), false},
        {"turned box, corner in", Shape::box({2.3f, 0, 0}, Vec3{2}, diamond), true},
        {"turned box, only bounds meet", Shape::box({2, 0, 2}, Vec3{2}, diamond), false},
        {"flat box through", Shape::box({0, 0.5f, 0}, {5, 0, 5}), true},
        {"sphere at a face", Shape::sphere({1.9f, 0, 0}, 1), true},
        {"sphere off a corner", Shape::sphere({1.7f, 1.7f, 1.7f}, 1), false},
        {"capsule's middle across an edge", Shape::capsule({1.1f, 0, 1.1f}, 0.2f, 10, lying), true},
        {"capsule past an edge", Shape::capsule({1.2f, 0, 1.2f}, 0.2f, 10, lying), false},
    };
    for (const auto& [name, other, overlap] : cases) {
        EXPECT_EQ(physics::overlaps(cube, other), overlap) << name;
        EXPECT_EQ(physics::overlaps(other, cube), overlap) << name;
    }
}

TEST(Shape, Rays) {
    const struct {
        const char* name;
        Shape shape;
        float distance;  // Negative for a miss.
    } cases[] = {
        {"box", Shape::box({0, 0, 5}, Vec3{2}), 4},
        {"box's edge", Shape::box({0, 0, 5}, Vec3{2}, from_euler({0, 45, 0})), 3.586f},
        {"sphere off centre", Shape::sphere({0.6f, 0, 5}, 1), 4.2f},
        {"capsule's side", Shape::capsule({0, 1, 5}, 0.5f, 4), 4.5f},
        {"beside", Shape::sphere({1.01f, 0, 5}, 1), -1},
        {"behind", Shape::box({0, 0, -5}, Vec3{2}), -1},
        {"too far", Shape::box({0, 0, 12}, Vec3{2}), -1},
        {"from inside", Shape::box({0, 0, 0}, Vec3{2}), -1},
    };
    for (const auto& [name, shape, expected] : cases) {
        // A miss becomes -1, also for a ray that starts inside. The turned box is met at 5 - 1.414
        // = 3.586, the sphere at 5 - sqrt(1 - 0.36) = 4.2.
        const auto hit = physics::intersect({Vec3{0}, axis::forward}, 10, shape);
        EXPECT_NEAR(hit ? hit->distance : -1, expected, 0.002f) << name;
    }
}
