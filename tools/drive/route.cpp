/*
 * Plans a walk as a list of corners and plans it anew when the walker makes no headway. The
 * constructor takes the shared grid's path if that reaches the goal, else one from a finer grid.
 * follow() then looks for a way round nearby building zones and stores the corners in reverse.
 * direction_from() uses them up from the back, while watch() compares places between checks and
 * hands follow() a fresh path when the walker is stuck.
 */
#include "route.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_grid.h"
#include "engine/physics/queries.h"
#include "game/mining/rocks/BuildingRareRock.h"
#include "game/mining/rocks/BuildingRock.h"

namespace drive {
namespace {

using namespace engine;
using physics::Shape;

constexpr GridSettings fine_grid{.cell_size = 0.25f, .clearance = 0.5f, .step_height = 0.35f};
constexpr float corner_reach = 0.2f;
constexpr int check_steps = 20;         // Progress is judged this often...
constexpr float least_progress = 0.3f;  // ...and less than this is being stuck.
constexpr int most_patience = 12;
constexpr float body_radius = 0.5f, body_height = 2;
constexpr float widest_zone = 6;  // Anything wider marks a region, which there is no walking round.
constexpr float zone_margin = 0.15f, detour_room = 8;

// `place` is at the feet, so the capsule's middle is raised by 1, half the body's height.
bool touches(Vec3 place, const Shape& zone) {
    return physics::overlaps(Shape::capsule(place + axis::up * (body_height / 2), body_radius, body_height), zone);
}

// Rocks are found as BuildingObj too, so they have to be ruled out by class. A zone of 6 by 4
// still counts, one of 7 by 1 does not.
bool is_building_zone(const Collider& collider) {
    if (!collider.is_trigger() || collider.is_character()) return false;
    const Vec3 size = collider.bounds().size();
    const auto owner = collider.object().get_in_parents<game::BuildingObj>();
    return std::max(size.x, size.z) <= widest_zone && owner && !owner.as<game::BuildingRock>() &&
           !owner.as<game::BuildingRareRock>();
}

/// The zones near the way that hold neither of its ends, as walls that stand on the ground.
std::vector<Shape> zones_to_avoid(Vec3 from, Vec3 to) {
    std::vector<Shape> walls;
    // The sphere is centred halfway: for ends 10 apart its radius is 5 + 8 = 13.
    for (const auto& collider : physics::overlap_sphere((from + to) / 2.0f, distance(from, to) / 2 + detour_room)) {
        if (!is_building_zone(*collider)) continue;
        Shape wall = collider->shape();
        // The whole body is tested, so a zone that it merely grazes at either end is dropped too.
        // This must come before the wall is moved to the ground, while it still has the zone's
        // real height.
        if (touches(from, wall) || touches(to, wall)) continue;
        const Vec3 middle(wall.center.x, from.y + body_height / 2, wall.center.z);
        if (wall.is_round()) {
            const float width = 2 * wall.radius;
            // A round zone becomes the square about it: a radius of 1.5 gives a box 3 wide.
            wall = Shape::box(middle, {width, body_height, width});
        } else {
            wall.center = middle;
            wall.extents += Vec3(zone_margin);
            wall.extents.y = body_height / 2;
        }
        walls.push_back(wall);
    }
    return walls;
}

// Tests the body at strides of at most 0.5. Each stride ends on the corner if that is nearer,
// which is what ends the inner loop. The start itself is not tested, and a path without corners
// crosses nothing.
bool crosses(Vec3 place, const Path& path, const std::vector<Shape>& walls) {
    for (const Vec3& corner : path.corners) {
        while (place != corner) {
            place = move_toward(place, corner, body_radius);
            if (std::ranges::any_of(walls, [&](const Shape& wall) { return touches(place, wall); })) return true;
        }
    }
    return false;
}

// The zones are handed to the scan among the real solids, so the search itself need not know of
// them. With no walls it is a plain search on the fine grid.
Path path_round(Vec3 from, Vec3 to, const std::vector<Shape>& walls) {
    const auto solids = [&](const Bounds& area) {
        std::vector<Shape> shapes = physics::solid_shapes(area);
        std::ranges::copy_if(walls, std::back_inserter(shapes),
                             [&](const Shape& wall) { return wall.bounds().overlaps(area); });
        return shapes;
    };
    return WalkGrid(fine_grid, solids).find_path(from, to);
}

}  // namespace

Route::Route(Vec3 from, Vec3 goal) : goal_(goal), checked_place_(from) {
    const Path rough = navigation::grid().find_path(from, goal);
    follow(from, rough.reaches_goal ? rough : path_round(from, goal, {}));
}

void Route::follow(Vec3 from, const Path& direct) {
    std::vector<Vec3> corners = direct.corners;
    if (const auto walls = zones_to_avoid(from, goal_); crosses(from, direct, walls)) {
        const Path detour = path_round(from, goal_, walls);
        const auto shortfall = [&](const Path& path) { return length(flat(path.corners.back() - goal_)); };
        // The detour may end up to 0.5 farther from the goal than the direct path. If that stops
        // 0.2 short, a detour that stops 0.6 short is taken, and one that stops 0.8 short is not.
        if (!detour.corners.empty() && shortfall(detour) < shortfall(direct) + body_radius) corners = detour.corners;
    }
    // The last stretch is straight, since the goal may lie closer to a wall than a path goes.
    corners.push_back(goal_);
    corners_.assign(corners.rbegin(), corners.rend());
}

// The goal is never popped, so there is always a corner to head for. The result is not of unit
// length: it shrinks as that corner comes nearer.
Vec3 Route::direction_from(Vec3 place) {
    while (corners_.size() > 1 && length(flat(corners_.back() - place)) < corner_reach) corners_.pop_back();
    return flat(corners_.back() - place);
}

bool Route::watch(Vec3 place) {
    if (++steps_ % check_steps != 0) return false;
    // The exchange makes this place the start of the next measurement, stuck or not.
    const bool stuck = length(flat(place - std::exchange(checked_place_, place))) < least_progress;
    // The first stuck check searches at once, since patience is 0. Patience then grows to 1, 3, 7
    // and 12, so further searches come after 2, 4, 8 and 13 more stuck checks. One check with
    // progress starts this over.
    if (!stuck) {
        patience_ = checks_stuck_ = 0;
    } else if (checks_stuck_++ >= patience_) {
        // A goal that cannot be reached is searched for ever more rarely.
        patience_ = std::min(2 * patience_ + 1, most_patience);
        checks_stuck_ = 0;
        follow(place, path_round(place, goal_, {}));
    }
    return stuck;
}

}  // namespace drive
