/// Hands the events of an animation to code. It sits on the animator's own object.
#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace game {

class AnimatorAction : public Component, public AnimationEventListener {
public:
    using Action = std::function<void(const std::string& text)>;

    /// Gives `animated` a relay unless it has one, and sets its action.
    static Ref<AnimatorAction> On(const Ref<Object>& animated, Owner owner, Action action);

    /// Replaces the earlier action. Events are dropped once its owner is gone.
    void SetAction(Owner owner, Action action);
    /// An event without any action is an error.
    void ExecAction(const std::string& param);

private:
    void on_animation_event(const std::string& text) override { ExecAction(text); }

    Action action;
    Owner owner_ = no_owner;
};

}  // namespace game
