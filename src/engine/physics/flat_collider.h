/// Rectangles and circles on canvas objects that report when they meet.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

#include <vector>

namespace engine {

class FlatCollider;

/// For components that want to hear of a flat collider's meetings.
class FlatListener {
public:
    virtual void on_flat_trigger_enter(FlatCollider& /*other*/) {}
    virtual void on_flat_trigger_exit(FlatCollider& /*other*/) {}
    /// Two that are not triggers have met. Nothing is pushed aside.
    virtual void on_flat_contact(FlatCollider& /*other*/) {}

protected:
    ~FlatListener() = default;
};

/// `FlatCollider { size = {w, h} }` or `{ radius = r }`, in the object's x and y; depth is ignored. Every one is tested
/// against every other in each physics step, so keep to a handful. Switching one off raises no exit.
class FlatCollider : public Component {
public:
    void describe(Fields& fields) override;

    bool is_trigger() const { return trigger_; }

    /// The physics step's part.
    static void raise_events();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    using Handler = void (FlatListener::*)(FlatCollider&);

    physics::Shape shape() const;
    void update_pair(FlatCollider& other, bool overlapping);
    void tell(Handler handler, const Ref<FlatCollider>& other);

    Vec2 center_{0};
    Vec2 size_{1};
    float radius_ = 0;  ///< A circle when above zero.
    bool trigger_ = true;
    Ref<Object> report_to_;  ///< Whose listeners hear of it; by default its own object's.
    std::vector<Ref<FlatCollider>> partners_;
};

}  // namespace engine
