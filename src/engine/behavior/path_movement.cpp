/*
 * Steers an object's `PathAgent` on behalf of tree tasks, and adds two tasks that halt or turn the
 * object in a single tick. Starting a movement copies its settings to the agent, updates hand over
 * destinations and test for arrival, and ending puts the agent's turning back as it was. Tasks on
 * one object share that agent, so a task records `turns` before changing it. A subclass that
 * overrides `on_start` has to call the base first.
 */
#include "engine/behavior/path_movement.h"

#include "engine/navigation/steering.h"
#include "engine/scene/frame.h"
#include "platform/random.h"

#include <optional>

namespace engine {

void PathMovement::describe(TaskFields& fields) {
    fields("speed", speed);
    fields("angularSpeed", angularSpeed);
    fields("arriveDistance", arriveDistance);
    fields("stopOnTaskEnd", stopOnTaskEnd);
    fields("updateRotation", updateRotation);
}

// `turns` is recorded here as well as in `on_start` because `on_tree_complete` also reaches tasks
// that never started, and `Stop` then puts this value back.
void PathMovement::on_load() {
    pathAgent = object().get<PathAgent>();
    if (pathAgent) startUpdateRotation = pathAgent->turns;
}

void PathMovement::on_start() {
    pathAgent->max_speed = speed.get();
    pathAgent->turn_speed = angularSpeed.get();
    pathAgent->stopped = false;
    // Must come before the next call, which overwrites `turns`; otherwise the task's own setting
    // would be taken for the one to restore.
    startUpdateRotation = pathAgent->turns;
    UpdateRotation(updateRotation.get());
}

void PathMovement::on_end() {
    if (stopOnTaskEnd.get()) {
        Stop();
    } else {
        // The agent may walk on to its destination; only its turning is restored, which `Stop`
        // does itself in the other branch.
        UpdateRotation(startUpdateRotation);
    }
}

void PathMovement::on_tree_complete() {
    Stop();
}

void PathMovement::on_reset() {
    speed = 10.f;
    angularSpeed = 120.f;
    arriveDistance = 1.f;
    stopOnTaskEnd = true;
}

bool PathMovement::SetDestination(Vec3 destination) {
    pathAgent->stopped = false;
    pathAgent->set_destination(destination);
    return true;
}

void PathMovement::UpdateRotation(bool update) {
    if (pathAgent) pathAgent->turns = update;
}

bool PathMovement::HasPath() const {
    return pathAgent->has_path() && pathAgent->remaining_distance() > arriveDistance.get();
}

Vec3 PathMovement::Velocity() const {
    return pathAgent->velocity();
}

bool PathMovement::HasArrived() const {
    // While a path is pending no distance counts as arrival, so `Seek` keeps running until the
    // agent has its answer.
    if (pathAgent->is_waiting_for_path()) return false;
    // An agent that keeps a greater distance than the task asks for would otherwise never arrive.
    return pathAgent->remaining_distance() <= arriveDistance.get() || pathAgent->has_arrived();
}

// Also runs from `on_tree_complete` for an object that has no agent, hence the null tests here and
// in `UpdateRotation`.
void PathMovement::Stop() {
    UpdateRotation(startUpdateRotation);
    if (pathAgent && pathAgent->has_path()) pathAgent->stopped = true;
}

namespace {

/// Walks to `target`, or to `targetPosition` when there is none, and succeeds on arrival.
class Seek : public PathMovement {
    void describe(TaskFields& fields) override {
        PathMovement::describe(fields);
        fields("target", target_);
        fields("targetPosition", target_position_);
    }

    void on_start() override {
        PathMovement::on_start();
        // Set before the first `update`, so that `HasArrived` judges this walk and not one left
        // over from an earlier task.
        SetDestination(goal());
    }

    Status update() override {
        if (HasArrived()) return Status::success;
        // Given again in each running tick, so that a moving target or a changed variable is
        // followed.
        SetDestination(goal());
        return Status::running;
    }

    Vec3 goal() const { return target_.get() ? target_.get()->position() : target_position_.get(); }

    SharedObject target_;
    SharedVec3 target_position_;
};

// Draws from the cube around the sphere until a point falls inside, which favours no direction.
// (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; about half of the draws pass.
Vec3 random_in_unit_sphere() {
    for (;;) {
        const Vec3 point{platform::random::range(-1.f, 1.f), platform::random::range(-1.f, 1.f),
                         platform::random::range(-1.f, 1.f)};
        if (dot(point, point) <= 1) return point;
    }
}

/// Strolls from one random point to the next until it is aborted.
class Wander : public PathMovement {
    void describe(TaskFields& fields) override {
        PathMovement::describe(fields);
        fields("minWanderDistance", min_distance_);
        fields("maxWanderDistance", max_distance_);
        fields("wanderRate", rate_);
        fields("minPauseDuration", min_pause_);
        fields("maxPauseDuration", max_pause_);
        fields("targetRetries", tries_);
    }

    Status update() override {
        const bool under_way = pathAgent->is_waiting_for_path() || (pathAgent->has_path() && !HasArrived());
        if (under_way) return Status::running;
        // Set once per stop, in the first tick without a walk. With the default pauses of 0 it
        // ends at once. A failed pick leaves it set, so the next tick tries again without a new
        // pause.
        if (!pause_end_) pause_end_ = game_time() + platform::random::range(min_pause_.get(), max_pause_.get());
        if (game_time() >= *pause_end_ && pick_destination()) pause_end_.reset();
        return Status::running;
    }

    bool pick_destination() {
        Vec3 direction = object().forward();
        for (int i = 0; i < tries_; ++i) {
            // The offsets add up over the tries, so later ones can stray further from straight on.
            // At the default rate of 2 the first offset may already outweigh the forward direction
            // and send the object back.
            direction += random_in_unit_sphere() * rate_.get();
            const float reach = platform::random::range(min_distance_.get(), max_distance_.get());
            const Vec3 point = object().position() + unit(direction) * reach;
            if (pathAgent->can_stand_at(point)) return SetDestination(point);
        }
        return false;
    }

    SharedFloat min_distance_{20}, max_distance_{20};
    SharedFloat rate_{2};  ///< How far the next direction may stray from straight on.
    SharedFloat min_pause_, max_pause_;
    int tries_ = 1;
    std::optional<double> pause_end_;
};

/// Makes the object stand where it is: the destination setter's target and the agent's destination are dropped.
class Halt : public Action {
    Status update() override {
        if (const auto setter = object().get<DestinationSetter>()) setter->target = nullptr;
        if (const auto agent = object().get<PathAgent>()) agent->clear_destination();
        return Status::success;
    }
};

/// Turns the object toward `target` at once; fails when there is none.
class Face : public Action {
    void describe(TaskFields& fields) override { fields("target", target_); }

    Status update() override {
        if (!target_.get()) return Status::failure;
        const Vec3 position = object().position();
        object().look_at(position + flat(target_.get()->position() - position));
        return Status::success;
    }

    SharedObject target_;
};

REGISTER_TASK(Seek);
REGISTER_TASK(Wander);
REGISTER_TASK(Halt);
REGISTER_TASK(Face);

}  // namespace
}  // namespace engine
