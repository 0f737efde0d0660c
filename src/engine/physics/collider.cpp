/*
 * Ties each collider to a body in the physics world from enable to disable, and passes on the
 * object's moves in between. The shapes are worked out in world space from the object's transform
 * whenever `shape` is called.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/world.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::describe(Fields& fields) {
    fields("center", center_);
    fields("trigger", trigger_);
    fields("paths_only", paths_only_);
}

void Collider::on_enable() {
    watch_moves();
    body_ = physics::world().add(*this);
}

void Collider::on_disable() {
    // `body_` is emptied before the world lets go of it, so `on_moved` cannot use it afterwards.
    if (body_) physics::world().remove(std::exchange(body_, nullptr));
}

void Collider::on_moved() {
    if (body_) physics::world().note_change(*body_);
}

// The columns' lengths are the scales along the object's axes. They lose the sign, so a scale of
// -2 gives 2.
Vec3 Collider::stretch() const {
    const Mat4& matrix = object().world_matrix();
    return {length(Vec3(matrix[0])), length(Vec3(matrix[1])), length(Vec3(matrix[2]))};
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("size", size_);
}

physics::Shape BoxCollider::shape() const {
    return physics::Shape::box(world_center(), size_ * stretch(), object().rotation());
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", radius_);
}

physics::Shape SphereCollider::shape() const {
    const Vec3 scale = stretch();
    // A sphere cannot stretch unevenly, so the largest scale counts: radius 0.5 under (1, 2, 1)
    // becomes 1.
    return physics::Shape::sphere(world_center(), radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", radius_);
    fields("height", height_);
}

physics::Shape CapsuleCollider::shape() const {
    const Vec3 scale = stretch();
    return physics::Shape::capsule(world_center(), radius_ * std::max(scale.x, scale.z), height_ * scale.y,
                                   object().rotation());
}

}  // namespace engine
