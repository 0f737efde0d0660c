/*
 * Both components look up the `PathAgent` on their own object at start and stay idle without one,
 * then steer it from `update`.
 */
#include "engine/navigation/steering.h"

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Several may patrol the same points, and only one of them can stand right on one.
constexpr float patrol_point_reach = 1;

}  // namespace

REGISTER_COMPONENT(DestinationSetter);
REGISTER_COMPONENT(Patrol);

void DestinationSetter::describe(Fields& fields) {
    fields("target", target);
}

void DestinationSetter::on_start() {
    agent_ = object().get<PathAgent>();
}

void DestinationSetter::update() {
    if (agent_ && target) agent_->set_destination(target->position());
}

void Patrol::describe(Fields& fields) {
    fields("points", points);
    fields("delay", delay);
}

void Patrol::on_start() {
    agent_ = object().get<PathAgent>();
}

void Patrol::on_enable() {
    rest_left_.reset();
}

void Patrol::update() {
    if (!agent_ || points.empty()) return;
    if (rest_left_) {
        *rest_left_ -= delta_time();
        if (*rest_left_ <= 0) rest_left_.reset();
        return;
    }
    // Wraps past the last point, and stays in range if `points` has shrunk: with three points, 3
    // becomes 0.
    next_ %= points.size();
    if (const Ref<Object>& point = points[next_]) {
        agent_->set_destination(point->position());
        const bool near = !agent_->is_waiting_for_path() && agent_->remaining_distance() <= patrol_point_reach;
        // An empty point skips this block, so it is passed over in one update without a rest.
        if (!near && !agent_->has_arrived()) return;
        agent_->clear_destination();
        // Even a `delay` of 0 uses up the next update, where the rest is found to be over.
        rest_left_ = delay;
    }
    ++next_;
}

}  // namespace engine
