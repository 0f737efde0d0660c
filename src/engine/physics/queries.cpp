/*
 * Answers questions by asking the world for bodies whose bounds meet an area, then testing each
 * one's layer, kind or exact shape. The world brings moved colliders up to date before it answers.
 */
#include "engine/physics/queries.h"

#include "engine/physics/world.h"

#include <algorithm>

namespace engine::physics {
namespace {

// Keeps the ray's end finite: an infinite max_distance times a zero direction component would be
// NaN.
constexpr float longest_ray = 1e5f;

bool is_visible_on(const Body& body, LayerMask layers) {
    // For an object on layer 3, bit 3 of the mask decides: 0b1000 lets it through.
    return (layers >> body.collider->object().layer() & 1) && !body.collider->is_paths_only();
}

}  // namespace

std::vector<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere = Shape::sphere(center, radius);
    std::vector<Ref<Collider>> inside;
    // The list is the world's own and the next query overwrites it, so nothing in this loop may
    // ask another.
    for (const Body* body : world().bodies_near(sphere.bounds())) {
        if (is_visible_on(*body, layers) && overlaps(sphere, body->shape)) inside.emplace_back(body->collider);
    }
    return inside;
}

std::optional<RayHit> cast_ray(const Ray& ray, float max_distance, LayerMask layers,
                               const std::function<bool(const Collider&)>& accept) {
    const Ray unit_ray{ray.origin, unit(ray.direction)};
    max_distance = std::min(max_distance, longest_ray);
    Bounds area{ray.origin, ray.origin};
    area.include(ray.origin + unit_ray.direction * max_distance);

    std::optional<RayHit> first;
    const std::vector<Body*> bodies = world().bodies_near(area);  // A copy: `accept` may ask questions too.
    for (const Body* body : bodies) {
        if (!is_visible_on(*body, layers)) continue;
        const auto hit = intersect(unit_ray, max_distance, body->shape);
        // Bodies do not come in order of distance, so `accept` is asked last and only about a hit
        // nearer than the best so far.
        if (!hit || (first && hit->distance >= first->distance) || (accept && !accept(*body->collider))) continue;
        first = {body->collider, ray.origin + unit_ray.direction * hit->distance, hit->normal, hit->distance};
    }
    return first;
}

std::vector<Shape> solid_shapes(const Bounds& area) {
    std::vector<Shape> shapes;
    for (const Body* body : world().bodies_near(area)) {
        if (body->is_scenery()) shapes.push_back(body->shape);
    }
    return shapes;
}

std::vector<Bounds> take_changed_scenery() {
    return world().take_changed_scenery();
}

}  // namespace engine::physics
