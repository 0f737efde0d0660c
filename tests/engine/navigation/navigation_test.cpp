/*
 * Runs path search, moving agents and crowd avoidance on a small island made of box colliders. The
 * early tests ask a grid directly for paths; the later ones give agents a destination, let time
 * pass and compare where they end up with the distance their speed allows. Agents walk at 4 units
 * a second, which is what most of the waiting times follow from. Ground tops are at height 0, and
 * the coast is just short of 12.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/steering.h"
#include "engine/physics/collider.h"
#include "platform/random.h"
#include "support/engine_test.h"

#include <cmath>

using namespace engine;

namespace {

/// An island of 4 by 4 tiles around the origin, 24 wide.
struct Navigation : EngineTest {
    Navigation() {
        // Tiles sit 6 apart but are 5.98 wide, so a seam of 0.02 runs between them that paths and
        // agents must cross.
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            for (float z : {-1.5f, -0.5f, 0.5f, 1.5f}) solid({x * 6, -0.5f, z * 6}, {5.98f, 1, 5.98f});
        }
    }

    static Ref<Object> solid(Vec3 center, Vec3 size) {
        const auto object = point(center);
        object->add<BoxCollider>()->set_size(size);
        return object;
    }
    static Ref<Object> point(Vec3 position) {
        const auto object = Object::create("point");
        object->set_position(position);
        return object;
    }
    static Ref<PathAgent> walker(Vec3 position) {
        const auto object = make(R"(return object "walker" { PathAgent { max_speed = 4 }, LocalAvoidance {} })");
        object->set_position(position);
        return object->get<PathAgent>();
    }
    static float away(const Ref<PathAgent>& agent, Vec3 place) { return distance(agent->object().position(), place); }
};

TEST_F(Navigation, PathsAreStraightenedAndKeepClearOfThinWalls) {
    // The wall is only 0.05 thick and runs from z = -12 to 6, leaving the far end of the island as
    // the one way round.
    solid({0, 1, -3}, {0.05f, 2, 18});
    WalkGrid grid;
    // The corners leave out the start, so a straight walk has just the goal.
    EXPECT_EQ(grid.find_path({-9, 0, -9}, {-2, 0, 10}).corners.size(), 1u);

    Vec3 from{-5, 0, 0};
    const Path path = grid.find_path(from, {5, 0, 0});
    EXPECT_TRUE(path.reaches_goal);
    EXPECT_LE(path.corners.size(), 4u);
    float total = 0;
    for (Vec3 corner : path.corners) {
        EXPECT_TRUE(grid.is_clear(from, corner));
        // Measures the leg and moves the start on to this corner in one go, which is why the
        // clearance check has to come first.
        total += distance(std::exchange(from, corner), corner);
    }
    // Two legs from 5 units beside the wall to about 6.75 along it are 2 * 8.4, or nearly 17.
    EXPECT_NEAR(total, 17, 1);
}

TEST_F(Navigation, GoalsOutOfReachGiveTheNearestPoint) {
    solid({0, 1, 0}, {4, 2, 4});
    solid({20, -0.5f, 6}, {6, 1, 6});
    const struct {
        const char* name;
        Vec3 goal, end;
    } cases[] = {
        {"in an obstacle: the near side", {0, 0, 0}, {-2.75f, 0, 0}},
        {"in the sea", {0, 0, -20}, {0, 0, -11.25f}},
        {"on another island", {20, 0, 6}, {11.25f, 0, 6}},
        {"far from any ground", {-8, 0, 900}, {-8, 0, 11.25f}},
    };
    WalkGrid grid;
    for (const auto& [name, goal, end] : cases) {
        const Path path = grid.find_path({-8, 0, 0}, goal);
        EXPECT_FALSE(path.reaches_goal) << name;
        EXPECT_LT(distance(path.corners.back(), end), 1.5f) << name;
    }
    // A start far from any ground gives no corners at all, unlike a goal out of reach, which still
    // gives a path.
    EXPECT_TRUE(grid.find_path({500, 0, 0}, {0, 0, 0}).corners.empty());
}

TEST_F(Navigation, TheSharedGridScansAndFollowsColliders) {
    make(R"(return object "grid" { NavGrid { size = 100 } })");
    step();
    // The scan is spread over time, so the grid is not ready after a single step.
    EXPECT_TRUE(navigation::is_scanning());
    wait(0.5f);
    EXPECT_FALSE(navigation::is_scanning());

    const auto rock = solid({5, 1, 5}, Vec3{2});
    // Applies the change at once. Further down, the removal is left to be picked up within 0.3
    // seconds.
    navigation::flush_updates();
    EXPECT_FALSE(navigation::grid().is_walkable({5, 0, 5}));
    rock->set_active(false);
    wait(0.3f);
    EXPECT_TRUE(navigation::grid().is_walkable({5, 0, 5}));
}

TEST_F(Navigation, AnAgentReportsItsProgressAndStopsShortFacingItsGoal) {
    const auto agent = walker({0, 0.3f, 0});
    agent->stop_distance = 1;
    agent->set_destination({-9, 0, 0});
    EXPECT_TRUE(agent->is_waiting_for_path());
    wait(1);
    // One second at speed 4 leaves 5 of the 9 units. The distance is counted to the goal itself,
    // not to the point where the agent will stop.
    EXPECT_NEAR(agent->remaining_distance(), 5, 0.05f);
    EXPECT_NEAR(agent->velocity().x, -4, 0.01f);

    agent->stopped = true;
    wait(1);
    EXPECT_LT(away(agent, {-4, 0, 0}), 0.05f);
    agent->stopped = false;
    wait(2);
    EXPECT_TRUE(agent->has_arrived());
    // It stops 1 unit short of -9.
    EXPECT_LT(away(agent, {-8, 0, 0}), 0.05f);
    EXPECT_NEAR(agent->object().forward().x, -1, 0.01f);
}

TEST_F(Navigation, AnAgentGetsOutFromUnderAnObstacleAndRoundANewOne) {
    const auto agent = walker({-9, 0, 0});
    agent->object().add<DestinationSetter>()->target = point({9, 0, 0});
    wait(0.5f);
    // After half a second the agent has come about 2 units, to x = -7, so this block lands right
    // on it. The next one is a wall from z = -7 to 7 across its way, which calls for a new path.
    solid({-7, 1, 0}, {3, 2, 3});
    solid({3, 1, 0}, {1, 2, 14});
    wait(9);
    EXPECT_LT(away(agent, {9, 0, 0}), 0.2f);
}

TEST_F(Navigation, AnAgentShutIntoAPocketSqueezesOut) {
    const auto agent = walker({0, 0, 0});
    // The four blocks form a closed ring around a space of 2 by 2. There is no open way out, so
    // the agent has to get through the ring itself.
    for (float side : {-1.5f, 1.5f}) {
        solid({side, 1, 0}, {1, 2, 4});
        solid({0, 1, side}, {4, 2, 1});
    }
    agent->set_destination({9, 0, 0});
    wait(6);
    EXPECT_LT(away(agent, {9, 0, 0}), 0.2f);
}

TEST_F(Navigation, TwoCrowdsPassThroughOneGapAndStayOnTheGround) {
    // The two walls leave a gap of 2 units in the middle, from z = -1 to 1.
    solid({0, 1, 6.5f}, {1, 2, 11});
    solid({0, 1, -6.5f}, {1, 2, 11});
    std::vector<Ref<PathAgent>> crowd;
    for (int i = 0; i < 24; ++i) {
        // Odd numbers start on the right and even ones on the left, in twelve rows 1.5 apart. Each
        // goal is the start mirrored through the origin, so both crowds meet in the gap and no two
        // agents share a goal.
        const Vec3 start{i % 2 ? 8 : -8, 0, static_cast<float>(i / 2) * 1.5f - 8};
        crowd.push_back(walker(start));
        crowd.back()->set_destination(-start);
    }
    for (int i = 0; i < 15 * steps_per_second; ++i) {
        step();
        // Checked after every step, since pushing inside the crowd could shove an agent off the
        // ground for a moment and go unseen at the end.
        for (const auto& agent : crowd) ASSERT_TRUE(agent->can_stand_at(agent->object().position()));
    }
    for (const auto& agent : crowd) EXPECT_LT(away(agent, agent->destination()), 0.3f);
}

TEST_F(Navigation, AgentsReachRandomGoalsAmongObstacles) {
    platform::Random random;
    const auto anywhere = [&] { return Vec3{random.range(-11.f, 11.f), 0, random.range(-11.f, 11.f)}; };
    for (int i = 0; i < 25; ++i) solid(anywhere(), {2.5f, 2, 0.6f})->set_euler({0, random.range(0.f, 180.f), 0});
    const auto agent = walker(anywhere());
    for (int trip = 0; trip < 200; ++trip) {
        agent->set_destination(anywhere());
        // Twenty seconds is the limit for a trip. A goal can fall inside an obstacle, and the
        // agent must report its arrival then too.
        for (int i = 0; i < 20 * steps_per_second && !agent->has_arrived(); ++i) step();
        ASSERT_TRUE(agent->has_arrived()) << trip;
    }
}

TEST_F(Navigation, AKnockBackOutlivesTheAgentAndStopsAtTheCoast) {
    const auto agent = walker({0, 0, 0});
    // Fetched before the agent is destroyed, because the object is reached through it.
    const Ref<Object> body = agent->object();
    agent->destroy();
    body->get<LocalAvoidance>()->set_velocity({16, 0, 0});
    wait(1);
    // The push dies down by itself, after 2 units for a speed of 16. The far stronger one below is
    // held at the coast.
    EXPECT_NEAR(body->position().x, 2, 0.1f);
    body->get<LocalAvoidance>()->set_velocity({500, 0, 0});
    wait(2);
    EXPECT_NEAR(body->position().x, 11.25f, 0.3f);
}

TEST_F(Navigation, PatrollersShareTheirPointsAndRestAtEach) {
    const std::vector points{point({-4, 0, 0}), point({4, 0, 0})};
    std::vector<Ref<PathAgent>> guards;
    for (int i = 0; i < 4; ++i) {
        guards.push_back(walker({-4, 0, 0}));
        const auto patrol = guards.back()->object().add<Patrol>();
        patrol->points = points;
        patrol->delay = 3;
    }
    std::vector<int> rests(guards.size()), steps_still(guards.size());
    for (int i = 0; i < 30 * steps_per_second; ++i) {
        step();
        for (size_t guard = 0; guard < guards.size(); ++guard) {
            // Counts the steps in a row without any movement, and starts again at 0 when the guard
            // moves.
            steps_still[guard] = guards[guard]->velocity() == Vec3{0} ? steps_still[guard] + 1 : 0;
            // Equality lets each rest count once, in the step that completes 3 seconds, however
            // much longer it lasts.
            if (steps_still[guard] != 3 * steps_per_second) continue;
            // Rests must alternate between the two points, beginning with the first. The wide
            // tolerance leaves room for four guards around one point.
            EXPECT_LT(away(guards[guard], points[rests[guard]++ % 2]->position()), 2.5f);
        }
    }
    // A leg of 8 units takes 2 seconds and a rest 3, so 30 seconds hold about six rests.
    for (int count : rests) EXPECT_GE(count, 5);
}

}  // namespace
