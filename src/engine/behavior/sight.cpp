/*
 * Decides what a viewer sees, by distance, angle and a ray, and offers that test to trees as a
 * conditional task. `WithinSight` gathers candidates, either its one target or the owners of
 * nearby colliders, and `best_seen` runs `angle_to` on them and keeps the smallest angle. The ray
 * is cast only for a target that has passed the other tests.
 */
#include "engine/behavior/sight.h"

#include "engine/behavior/task.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {
namespace {

/// Origins lie on the ground, and a line between two of them must not be stopped by the ground itself.
constexpr float ankle_height = 0.1f;

bool is_line_blocked(Vec3 eye, Vec3 spot, LayerMask layers, const Object& viewer, const Object& target) {
    const auto hides = [&](const Collider& collider) {
        const Object& owner = collider.object();
        if (collider.is_trigger() || collider.is_character()) return false;
        if (owner.is_under(viewer) || owner.is_under(target) || target.is_under(owner)) return false;
        // Only what rises above the lower end of the line can hide. With both ends at height 0,
        // ground whose top is at 0 is ignored, while a box with its top at 1 blocks.
        return collider.bounds().max.y > std::min(eye.y, spot.y) + ankle_height;
    };
    return physics::cast_ray({eye, spot - eye}, distance(eye, spot), layers, hides).has_value();
}

}  // namespace

std::optional<float> Sight::angle_to(const Object& viewer, const Object& target) const {
    if (!target.is_active()) return std::nullopt;
    const Vec3 eye = viewer.to_world(eye_offset), spot = target.to_world(target_offset);
    Vec3 ahead = viewer.forward(), toward = spot - eye;
    if (flat_angle) {
        ahead = around_axis(axis::forward, *flat_angle) * viewer.up();
        // Dropping z from both vectors means that depth counts neither for the angle nor for the
        // distance below.
        ahead.z = toward.z = 0;
    }
    const float angle = angle_between(ahead, toward);
    // At 360 the half angle is 180, and the test below would refuse a target exactly behind the
    // viewer; so the angle is not tested at all. With 90, angles under 45 pass and 45 itself does
    // not.
    const bool all_round = field_of_view >= 360;
    if (length(toward) >= distance || (!all_round && angle >= field_of_view / 2)) return std::nullopt;
    if (!flat_angle && is_line_blocked(eye, spot, ~see_through, viewer, target)) return std::nullopt;
    return angle;
}

Ref<Object> Sight::best_seen(const Object& viewer, std::span<const Ref<Object>> candidates) const {
    Ref<Object> best;
    float best_angle = INFINITY;
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate || candidate->is_under(viewer)) continue;
        const auto angle = angle_to(viewer, *candidate);
        // On equal angles the earlier candidate stays, so an object listed twice does no harm.
        if (!angle || *angle >= best_angle) continue;
        best_angle = *angle;
        best = candidate;
    }
    return best;
}

std::vector<Ref<Object>> Sight::candidates_near(const Object& viewer, LayerMask layers, int max_count) const {
    std::vector<Ref<Object>> objects;
    // An object with several colliders is added once for each, and each counts toward `max_count`.
    for (const auto& collider : physics::overlap_sphere(viewer.to_world(eye_offset), distance, layers)) {
        if (std::ssize(objects) >= max_count) break;
        objects.emplace_back(collider->object());
    }
    return objects;
}

namespace {

/// Succeeds when it sees `target`, or without one any collider on `layers`, and puts what it saw in `seen`.
class WithinSight : public Conditional {
    void describe(TaskFields& fields) override {
        fields("target", target_);
        fields("distance", distance_);
        fields("field_of_view", sight_.field_of_view);
        fields("eye_offset", sight_.eye_offset);
        fields("target_offset", sight_.target_offset);
        fields("seen", seen_);
        std::vector<std::string> layers;
        fields("layers", layers);
        for (const std::string& layer : layers) layers_ |= layer_mask(layer);
    }

    Status update() override {
        sight_.distance = distance_.get();
        const auto candidates = target_.get() ? std::vector{target_.get()} : sight_.candidates_near(object(), layers_);
        // Written on failure too, which empties `seen`. `conditions_changed` calls `update` as
        // well, so a bound variable can change between ticks of this task.
        seen_.set(sight_.best_seen(object(), candidates));
        return status_of(bool(seen_.get()));
    }

    Sight sight_;
    SharedObject target_, seen_;
    SharedFloat distance_{10};
    LayerMask layers_ = 0;
};

REGISTER_TASK(WithinSight);

}  // namespace
}  // namespace engine
