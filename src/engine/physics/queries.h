/// Questions to the running colliders. The answers take in every move and switch made so far.
#pragma once

#include "engine/physics/collider.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine::physics {

/// The colliders that reach into a sphere, triggers included, in creation order.
std::vector<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers = all_layers);

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// The first collider that the ray enters, triggers included, among those that `accept` lets through.
std::optional<RayHit> cast_ray(const Ray& ray, float max_distance, LayerMask layers = all_layers,
                               const std::function<bool(const Collider&)>& accept = {});

/// For path finding: the scenery in an area, that is every collider but triggers and characters.
std::vector<Shape> solid_shapes(const Bounds& area);
/// For the shared walk grid: where scenery has come, gone or moved since the last call.
std::vector<Bounds> take_changed_scenery();

}  // namespace engine::physics
