/// Colliders: the volumes that block characters or, as triggers, report who is inside.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

namespace physics {
struct Body;
}

/// A trigger meets character controllers and other triggers; both objects' components then get `on_trigger_enter`,
/// `on_trigger_stay` and `on_trigger_exit` in the next physics step. Switch a collider with `set_enabled`.
///
/// Switching one off, deactivating or destroying it raises no exit; shrinking it away or making it solid does. Two
/// triggers that have both lain still for a second stop raising stays until one of them moves.
class Collider : public Component {
public:
    void describe(Fields& fields) override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger) { change(trigger_, trigger); }
    /// A solid that only path finding sees: agents walk round it, characters and rays pass through.
    bool is_paths_only() const { return paths_only_; }
    virtual bool is_character() const { return false; }

    /// In the object's own space, like every size below.
    Vec3 center() const { return center_; }
    void set_center(Vec3 center) { change(center_, center); }

    /// The volume in the world, whether or not it is switched on.
    virtual physics::Shape shape() const = 0;
    Bounds bounds() const { return shape().bounds(); }

protected:
    void on_enable() override;
    void on_disable() override;
    void on_moved() override;

    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        on_moved();
    }
    Vec3 world_center() const { return object().to_world(center_); }
    /// How much the object stretches each of its own axes.
    Vec3 stretch() const;

private:
    Vec3 center_{0};
    bool trigger_ = false;
    bool paths_only_ = false;
    physics::Body* body_ = nullptr;  ///< The physics world's record, while this is running.
};

class BoxCollider : public Collider {
public:
    void describe(Fields& fields) override;
    physics::Shape shape() const override;

    Vec3 size() const { return size_; }
    void set_size(Vec3 size) { change(size_, size); }

private:
    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    void describe(Fields& fields) override;
    physics::Shape shape() const override;

    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }

private:
    float radius_ = 0.5f;
};

/// A capsule along the object's y axis.
class CapsuleCollider : public Collider {
public:
    void describe(Fields& fields) override;
    physics::Shape shape() const override;

    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }
    /// From tip to tip.
    float height() const { return height_; }
    void set_height(float height) { change(height_, height); }

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine
