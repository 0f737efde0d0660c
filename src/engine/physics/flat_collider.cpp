/*
 * Finds which flat colliders overlap and tells listeners when that changes. Enabling and disabling
 * keep the roster; raise_events takes the shapes in it, tests each pair once and hands the answer
 * to update_pair. That compares it with the partner lists, which name a meeting on both sides, and
 * passes changes to tell.
 */
#include "engine/physics/flat_collider.h"

#include "engine/assets/fields.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Roster<FlatCollider> flat_colliders;

}  // namespace

REGISTER_COMPONENT(FlatCollider);

void FlatCollider::describe(Fields& fields) {
    fields("center", center_);
    fields("size", size_);
    fields("radius", radius_);
    fields("trigger", trigger_);
    fields("report_to", report_to_);
}

void FlatCollider::on_enable() {
    flat_colliders.add(this);
}

void FlatCollider::on_disable() {
    flat_colliders.remove(this);
    // Both sides must forget the meeting, or a partner would go on naming a collider that is off.
    for (const auto& partner : std::exchange(partners_, {})) std::erase(partner->partners_, this);
}

physics::Shape FlatCollider::shape() const {
    const Mat4& matrix = object().world_matrix();
    const Vec3 center(Vec2(object().to_world(Vec3(center_, 0))), 0);
    const Vec2 scale{length(Vec2(matrix[0])), length(Vec2(matrix[1]))};
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, 3) becomes 1.5.
    if (radius_ > 0) return physics::Shape::sphere(center, radius_ * std::max(scale.x, scale.y));

    const Vec2 size = size_ * scale;
    const float turn = degrees(std::atan2(matrix[0].y, matrix[0].x));
    // The smaller side serves as depth, so a rectangle of size (4, 0) has only one wide axis and
    // counts as empty.
    return physics::Shape::box(center, Vec3(size, std::min(size.x, size.y)), around_axis(axis::forward, turn));
}

void FlatCollider::raise_events() {
    std::vector<std::pair<Ref<FlatCollider>, physics::Shape>> all;
    // Shapes are taken before any handler runs, so a move made by one counts from the next call.
    flat_colliders.each([&](FlatCollider& collider) { all.emplace_back(collider, collider.shape()); });
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const auto& [a, shape_a] = all[i];
            const auto& [b, shape_b] = all[j];
            if (!a || !b || !a->is_running() || !b->is_running()) continue;
            a->update_pair(*b, !shape_a.is_empty() && !shape_b.is_empty() && physics::overlaps(shape_a, shape_b));
        }
    }
}

void FlatCollider::update_pair(FlatCollider& other, bool overlapping) {
    const Ref<FlatCollider> self(this), partner(other);
    if (overlapping == (std::ranges::find(partners_, partner) != partners_.end())) return;
    if (overlapping) {
        partners_.push_back(partner);
        other.partners_.push_back(self);
    } else {
        std::erase(partners_, partner);
        std::erase(other.partners_, self);
    }

    Handler handler = overlapping ? &FlatListener::on_flat_trigger_enter : &FlatListener::on_flat_trigger_exit;
    // Between two solids only the meeting is told. The parting has still cleared the lists above,
    // so a new meeting is told again.
    if (!trigger_ && !other.trigger_) {
        if (!overlapping) return;
        handler = &FlatListener::on_flat_contact;
    }
    tell(handler, partner);
    // The first handler may have destroyed the partner.
    if (partner) partner->tell(handler, self);
}

void FlatCollider::tell(Handler handler, const Ref<FlatCollider>& other) {
    const Ref<Object> receiver = report_to_ ? report_to_ : Ref<Object>(object());
    for (const auto& listener : receiver->get_all<FlatListener>()) {
        if (listener && other) guarded(receiver.get(), [&] { (*listener.*handler)(*other); });
    }
}

}  // namespace engine
