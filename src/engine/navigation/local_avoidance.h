/// Keeps walkers from standing in each other, and carries knock-backs.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {

class PathAgent;

/// Walkers give way softly, so a crowd can slow one down but never hold it. No push leads off the walkable ground.
/// Without a running `PathAgent` the object takes no part, except that it can still be knocked back.
class LocalAvoidance : public Component {
public:
    float radius = 0.5f;
    /// Others give way to it but it is never moved aside, and it needs no agent: for a character steered by hand.
    bool stands_firm = false;

    void describe(Fields& fields) override;

    /// Throws the object along the ground. The velocity replaces any earlier one and dies away in about half a second,
    /// after an eighth of its size in distance.
    void set_velocity(Vec3 velocity) { thrown_ = flat(velocity); }
    Vec3 velocity() const { return thrown_; }

    /// The agents' part of a step.
    static void step_all();

protected:
    void on_enable() override;
    void on_start() override;
    void on_disable() override;

private:
    void shift(Vec3 offset);

    Ref<PathAgent> agent_;
    Vec3 thrown_{0};
};

}  // namespace engine
