#include "engine/navigation/walk_animation.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Shares of full speed per second. Easing keeps a follower that starts and stops from flickering between two clips.
constexpr float pace_change_rate = 8;

}  // namespace

REGISTER_COMPONENT(WalkAnimation);

void WalkAnimation::describe(Fields& fields) {
    fields("animator", animator);
    fields("parameter", parameter);
}

void WalkAnimation::on_start() {
    agent_ = object().get<PathAgent>();
    if (!animator) animator = object().get_in_children<Animator>();
}

void WalkAnimation::update() {
    const float pace = agent_ && agent_->max_speed > 0 ? clamp01(length(agent_->velocity()) / agent_->max_speed) : 0;
    pace_ = move_toward(pace_, pace, pace_change_rate * delta_time());
    if (animator) animator->set_float(parameter, pace_);
}

}  // namespace engine
