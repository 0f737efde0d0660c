/*
 * Moves each enabled agent by one step over the shared grid. A step first decides whether a new
 * path is due, then squeezes out of a pocket, follows the corners or heads back to walkable
 * ground, and lastly derives the velocity and turns the object. The path, its next corner and the
 * record of what it was searched for belong together and are renewed together by `search`. Since
 * the velocity is a distance divided by the time step, `step_all` needs a positive one.
 */
#include "engine/navigation/path_agent.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <cmath>

namespace engine {
namespace {

constexpr float search_interval = 0.3f;        // Seconds.
constexpr float hopeless_interval = 1;         // Seconds; a search that fails has visited all the ground in reach.
constexpr float hopeless_distance = 3;         // A path that ends this far from the destination has failed.
constexpr float new_destination_distance = 2;  // A destination that jumps this far is searched at once.
constexpr float teleport_distance = 1;
constexpr float same_place = 0.01f;
constexpr float facing_distance = 0.25f;  // Nearer than this, the direction to the destination means nothing.

Roster<PathAgent> agents;

float flat_distance(Vec3 a, Vec3 b) {
    return length(flat(a - b));
}

}  // namespace

REGISTER_COMPONENT(PathAgent);

void PathAgent::describe(Fields& fields) {
    fields("max_speed", max_speed);
    fields("turn_speed", turn_speed);
    fields("stop_distance", stop_distance);
    fields("height", height);
    fields("turns", turns);
}

void PathAgent::on_enable() {
    agents.add(this);
}

void PathAgent::on_disable() {
    agents.remove(this);
    path_ = {};
    // The destination itself is kept, so an agent that is enabled again searches in its first
    // step.
    searched_destination_.reset();
    velocity_ = Vec3{0};
}

void PathAgent::set_destination(Vec3 destination) {
    // An infinite or NaN destination is ignored and the earlier one stays.
    if (std::isfinite(length(destination))) destination_ = destination;
}

void PathAgent::clear_destination() {
    destination_.reset();
    searched_destination_.reset();
    path_ = {};
}

Vec3 PathAgent::destination() const {
    return destination_.value_or(object().position());
}

bool PathAgent::is_waiting_for_path() const {
    if (!destination_) return false;
    return !searched_destination_ || flat_distance(*destination_, *searched_destination_) > same_place;
}

float PathAgent::remaining_distance() const {
    // On the way out of a pocket the corners are not being followed, so their length would
    // mislead.
    if (!has_path() || way_out_) return INFINITY;
    Vec3 from = object().position();
    float total = 0;
    for (size_t i = next_corner_; i < path_.corners.size(); ++i) {
        // The exchange yields the previous point and moves `from` on: from 0 over corners at 3 and
        // 7 the sum is 3 + 4.
        total += flat_distance(std::exchange(from, path_.corners[i]), path_.corners[i]);
    }
    return total;
}

bool PathAgent::has_arrived() const {
    // While a new destination waits for its search, the old path could otherwise report an
    // arrival.
    if (!has_path() || is_waiting_for_path() || way_out_) return false;
    return remaining_distance() <= same_place || is_near_destination(object().position());
}

bool PathAgent::can_stand_at(Vec3 point) const {
    return navigation::grid().is_walkable(point);
}

/// Only on the last stretch, so that a destination just behind a wall does not count.
bool PathAgent::is_near_destination(Vec3 position) const {
    // False for an empty path, which also keeps the empty destination from being read.
    return next_corner_ + 1 == path_.corners.size() &&
           flat_distance(position, *destination_) <= stop_distance + same_place;
}

void PathAgent::step_all() {
    agents.each([](PathAgent& agent) { agent.step(); });
}

void PathAgent::step() {
    velocity_ = Vec3{0};
    if (!destination_) return;
    WalkGrid& grid = navigation::grid();
    const Vec3 position = object().position();
    path_age_ += delta_time();
    if (needs_search(position)) search(position);
    // Recorded before the return as well, so that small shifts of a standing agent do not add up
    // to a teleport.
    last_position_ = position;
    if (stopped || !has_path()) return;

    const float stride = std::max(0.f, max_speed) * delta_time();
    Vec3 next = position;
    if (way_out_) {
        next = move_toward(position, *way_out_, stride);
        // Forces a search from the new place in the next step.
        if (next == *way_out_) searched_destination_.reset();
    } else if (grid.is_walkable(position)) {
        next = follow_path(position, stride);
    } else if (const auto ground = grid.nearest_walkable(position)) {
        // Straight across the unwalkable part, without sliding, since there is no ground here to
        // follow.
        next = move_toward(position, *ground, stride);
        strayed_ = true;
    }
    if (next != position) object().set_position(next);
    // Its own stride must not look like a teleport in the next step.
    last_position_ = next;
    velocity_ = flat(next - position) / delta_time();
    if (turns) turn(next);
}

bool PathAgent::needs_search(Vec3 position) const {
    // These cases do not wait for the path to age.
    if (!searched_destination_ || distance(position, last_position_) > teleport_distance) return true;
    if (way_out_) return false;
    const float shift = flat_distance(*destination_, *searched_destination_);
    if (shift > new_destination_distance) return true;
    WalkGrid& grid = navigation::grid();
    if (shift > same_place && grid.is_clear(position, *destination_)) return true;  // This one costs next to nothing.

    const bool outdated = shift > same_place || strayed_ || searched_revision_ != grid.revision();
    const bool failed = !has_path() || flat_distance(path_.corners.back(), *searched_destination_) > hopeless_distance;
    // A destination that moves 0.5 behind a wall is searched once the path is 0.3 seconds old, or
    // 1 second if that path had failed. Straying restores the shorter wait, as the agent is no
    // longer where the failed search left it.
    return outdated && path_age_ >= (failed && !strayed_ ? hopeless_interval : search_interval);
}

void PathAgent::search(Vec3 position) {
    path_ = navigation::grid().find_path(position, *destination_);
    // Only looked for when the goal is out of reach; without a way out the agent walks the partial
    // path.
    way_out_ = path_.reaches_goal ? std::nullopt : navigation::grid().way_out_of_pocket(position);
    next_corner_ = 0;
    searched_destination_ = destination_;
    searched_revision_ = navigation::grid().revision();
    path_age_ = 0;
    strayed_ = false;
}

// Needs a path with corners and a walkable position, both checked by `step`. The stride is spent
// across corners: with 0.5 to go and a corner 0.2 away, 0.3 is left for the next.
Vec3 PathAgent::follow_path(Vec3 position, float stride) {
    WalkGrid& grid = navigation::grid();
    position = *grid.on_ground(position);
    while (stride > 0 && !is_near_destination(position)) {
        const bool last = next_corner_ + 1 == path_.corners.size();
        // In a crowd nobody gets to stand exactly on a corner, so one that is no longer needed is left out.
        if (!last && grid.is_clear(position, path_.corners[next_corner_ + 1])) {
            ++next_corner_;
            continue;
        }
        const Vec3 corner = path_.corners[next_corner_];
        // At 0.3 from the destination with a stop distance of 0.1, at most 0.2 is walked. The loop
        // condition keeps this above zero.
        if (last) stride = std::min(stride, flat_distance(position, *destination_) - stop_distance);
        const Vec3 wanted = move_toward(flat(position), flat(corner), stride);
        const Vec3 reached = grid.slide(position, wanted);
        stride -= flat_distance(position, reached);
        position = reached;
        // Something on the grid held it back, so the path counts as outdated.
        if (flat(reached) != wanted) strayed_ = true;
        // Short of the corner the stride is used up or the way is blocked; another round would
        // gain nothing.
        if (last || flat(reached) != flat(corner)) break;
        ++next_corner_;
    }
    return position;
}

void PathAgent::turn(Vec3 position) {
    Vec3 heading = velocity_;
    // The product is the distance walked in this step; below 0.001 units the agent counts as
    // standing and faces its destination.
    if (length(heading) * delta_time() < same_place / 10) {
        heading = flat(*destination_ - position);
        if (length(heading) < facing_distance) return;
    }
    // Within about a quarter of a degree the rotation is left alone.
    if (dot(unit(heading), object().forward()) > 0.99999f) return;
    object().set_rotation(turn_toward(object().rotation(), facing(heading), turn_speed * delta_time()));
}

}  // namespace engine
