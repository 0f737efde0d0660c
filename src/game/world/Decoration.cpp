/*
 * Dresses scenes with four components that share no state: two act once at the start, `RotateObj`
 * acts at every step, and `ParticleSystemDepth` applies its sorting whenever it is enabled.
 */
#include "game/world/Decoration.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/frame.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(RandHight);
REGISTER_COMPONENT(RenderMeshDisable);
REGISTER_COMPONENT(RotateObj);
REGISTER_COMPONENT(ParticleSystemDepth);

void RandHight::describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

void RandHight::on_start() {
    const Vec3 scale = object().local_scale();
    // The drawn value replaces the old height scale and is not multiplied by it.
    object().set_local_scale({scale.x, platform::random::range(min, max), scale.z});
}

void RenderMeshDisable::on_start() {
    // The search runs once, so meshes added below later stay visible.
    for (const Ref<MeshRenderer>& renderer : object().get_all_in_children<MeshRenderer>()) renderer->set_enabled(false);
}

void RotateObj::describe(Fields& fields) {
    fields("m_speed", m_speed);
}

void RotateObj::update() {
    // Scaled by the step's length: 50 degrees a second over 0.02 seconds turns it by 1 degree.
    object().rotate({0, 0, m_speed * delta_time()});
}

void ParticleSystemDepth::describe(Fields& fields) {
    fields("layer", layer);
    fields("sortingOrder", sortingOrder);
}

void ParticleSystemDepth::on_enable() {
    const Ref<Particles> particles = object().require<Particles>();
    particles->sorting_layer = sorting_layer_index(layer);
    particles->sorting_order = sortingOrder;
}

}  // namespace game
