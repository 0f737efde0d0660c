/// The tasks that drive an animator.
#include "engine/animation/animator.h"
#include "engine/behavior/task.h"

namespace engine {
namespace {

/// Acts on the first animator at or under `object` (by default the tree's own), and fails when there is none.
class AnimatorTask : public Action {
protected:
    // A task with a field of its own must call this from its override, or `object` and `name` are
    // not read.
    void describe(TaskFields& fields) override {
        fields("object", holder_);
        fields("name", name_);
    }

    // Called with an animator that has been found, so overrides need no test of their own.
    virtual void apply(Animator& animator, const std::string& name) = 0;

private:
    // Looks the animator up anew at each update, then hands it to `apply`. Success means that an
    // animator was found, not that it knows the name.
    Status update() override {
        const Ref<Animator> animator = (holder_.get() ? *holder_.get() : object()).get_in_children<Animator>();
        if (animator) apply(*animator, name_.get());
        return status_of(bool(animator));
    }

    SharedObject holder_;
    SharedText name_;
};

class SetAnimatorBool : public AnimatorTask {
    void describe(TaskFields& fields) override {
        AnimatorTask::describe(fields);
        fields("value", value_);
    }
    void apply(Animator& animator, const std::string& name) override { animator.set_bool(name, value_.get()); }

    // Starts as true, so that a task without a value of its own switches the flag on.
    SharedBool value_{true};
};

class SetAnimatorFloat : public AnimatorTask {
    void describe(TaskFields& fields) override {
        AnimatorTask::describe(fields);
        fields("value", value_);
    }
    void apply(Animator& animator, const std::string& name) override { animator.set_float(name, value_.get()); }

    SharedFloat value_;
};

// Needs nothing beyond the base's two fields, so it leaves `describe` alone.
class SetAnimatorTrigger : public AnimatorTask {
    void apply(Animator& animator, const std::string& name) override { animator.set_trigger(name); }
};

class PlayAnimatorState : public AnimatorTask {
    void apply(Animator& animator, const std::string& name) override { animator.play(name); }
};

REGISTER_TASK(SetAnimatorBool);
REGISTER_TASK(SetAnimatorFloat);
REGISTER_TASK(SetAnimatorTrigger);
REGISTER_TASK(PlayAnimatorState);

}  // namespace
}  // namespace engine
