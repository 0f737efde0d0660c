/*
 * Keeps a roster of the enabled suns and condenses the last one it visits into a Lighting value,
 * or a default-built Sun when none runs.
 */
#include "engine/render/sun.h"

#include "engine/assets/fields.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

const Vec3 usual_direction{0.58f, -0.79f, 0.20f};

Roster<Sun> running_suns;

}  // namespace

REGISTER_COMPONENT(Sun);

Lighting Sun::lighting() {
    static const Sun usual;
    const Sun* sun = &usual;
    running_suns.each([&](Sun& running) { sun = &running; });
    // The default sun is attached to no object, so its address is tested before object() is
    // called. An object without rotation yields the usual direction, not its z axis.
    const bool turned = sun != &usual && sun->object().rotation() != no_rotation;
    return {.direction = turned ? sun->object().forward() : usual_direction,
            .sun = rgb(sun->color) * sun->intensity,
            .sky = rgb(sun->sky),
            .bounce = rgb(sun->bounce),
            .shadow = rgb(sun->shadow),
            .ground_level = sun->ground_level};
}

void Sun::describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("sky", sky);
    fields("bounce", bounce);
    fields("shadow", shadow);
    fields("ground_level", ground_level);
}

void Sun::on_enable() {
    running_suns.add(this);
}

void Sun::on_disable() {
    running_suns.remove(this);
}

}  // namespace engine
