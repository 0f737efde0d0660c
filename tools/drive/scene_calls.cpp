/// Calls that look at the world: the scene, its components and its sounds.
#include "call.h"
#include "engine/audio/audio.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/buildings/OreSite.h"
#include "game/world/guide/BuildingSite.h"

namespace drive {
namespace {

using namespace engine;

// Roughly a person, in world units.
constexpr float body_radius = 0.35f, waist_height = 0.8f;
constexpr float search_spacing = 0.1f;
// With the spacing above, the search reaches 4 units from the middle.
constexpr int search_rings = 40;

/// The object's own trigger, else the first below it. One that is switched on wins.
Ref<Collider> trigger_of(const Object& object) {
    // The object's own triggers are gone through before those of its children. A switched-off one
    // of its own therefore still beats a switched-on one below it.
    for (const auto& colliders : {object.get_all<Collider>(), object.get_all_in_children<Collider>()}) {
        Ref<Collider> switched_off;
        for (const auto& collider : colliders) {
            if (!collider->is_trigger()) continue;
            if (collider->enabled()) return collider;
            if (!switched_off) switched_off = collider;
        }
        if (switched_off) return switched_off;
    }
    return {};
}

/// The trigger's middle or, when scenery stands there, a free spot near it that still reaches the trigger.
Vec3 standing_place(const Collider& trigger) {
    const physics::Shape zone = trigger.shape();
    const Bounds bounds = zone.bounds();
    // The higher of the object's foot and the zone's bottom counts as the ground. With the object
    // at 0 and a zone reaching down to -1, the waist is at 0.8 and not at -0.2.
    const float waist = std::max(trigger.object().position().y, bounds.min.y) + waist_height;
    const Vec3 margin(body_radius, waist_height + body_radius, body_radius);
    // The solids are gathered once and serve every spot tried.
    const auto scenery = physics::solid_shapes({bounds.min - margin, bounds.max + margin});

    // Two spheres are tested. A small one of 0.175 at the zone's middle height must touch the
    // zone, so a spot just outside its edge can do. The body's own, at the waist, must be clear of
    // all the gathered solids.
    const auto fits = [&](Vec3 place) {
        const auto body = physics::Shape::sphere({place.x, waist, place.z}, body_radius);
        return physics::overlaps(physics::Shape::sphere(place, body_radius / 2), zone) &&
               std::ranges::none_of(scenery, [&](const auto& solid) { return physics::overlaps(body, solid); });
    };
    const Vec3 sides[] = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}};
    // Ring 0 is the middle itself and ring 3 lies 0.3 away. Going outward finds the nearest spot
    // along these four directions, and on the same ring the order of `sides` decides.
    for (int ring = 0; ring <= search_rings; ++ring) {
        for (const Vec3& side : sides) {
            const Vec3 place = zone.center + side * (static_cast<float>(ring) * search_spacing);
            if (fits(place)) return place;
        }
    }
    // When no spot fits, the middle is given all the same, so an object with a trigger always gets
    // a `zone`.
    return zone.center;
}

// `zone` is missing when there is no trigger, which tells the script that there is nothing to step
// into.
Json describe(const Object& object) {
    const Vec3 position = object.position();
    Json entry = {{"name", object.name()}, {"x", position.x}, {"y", position.y}, {"z", position.z}};
    if (const auto trigger = trigger_of(object)) {
        const Vec3 place = standing_place(*trigger);
        entry["zone"] = {{"x", place.x}, {"z", place.z}};
    }
    return entry;
}

Json find(const std::string& class_name) {
    Json found = Json::array();
    // The list is by component: an object that holds two of the class appears twice.
    for (const auto& component : find_all(class_name)) found.push_back(describe(component->object()));
    return found;
}

Json sites() {
    Json found = Json::array();
    for (const auto& site : find_all<game::OreSite>()) {
        const auto link = site->object().get<game::BuildingSite>();
        if (!link || site->IsBuilt()) continue;
        Json entry = describe(site->object());
        // This replaces the object's name from describe() with the linked site's.
        entry["name"] = link->Nasme;
        entry["ore"] = site->Remaining().value();
        found.push_back(std::move(entry));
    }
    return found;
}

const Call calls[] = {
    {"scene", [] { return scenes::last_single(); }},
    {"load_scene", [](const std::string& scene) { scenes::load(scene); }},
    {"loaded", [](const std::string& scene) { return scenes::is_loaded(scene); }},
    {"find", find},
    {"sites", sites},
    {"sounds", audio::take_started},
};

}  // namespace
}  // namespace drive
