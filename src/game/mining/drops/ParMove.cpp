#include "game/mining/drops/ParMove.h"

#include "engine/assets/fields.h"
#include "engine/render/particles.h"

namespace game {

REGISTER_COMPONENT(ParMove);

void ParMove::describe(Fields& fields) {
    fields("speed", speed);
}

Ref<Particles> ParMove::par() const {
    return object().require<Particles>();
}

void ParMove::SetTarget(const Ref<Object>& rt) {
    target = rt;
    const Ref<Particles> emitter = par();
    if (!rt) return;
    // What is in the air stays where it is on the screen.
    for (Particles::Particle& particle : emitter->particles())
        particle.position =
            rt->to_local(emitter->space ? emitter->space->to_world(particle.position) : particle.position);
    emitter->space = rt;
}

void ParMove::Play() {
    if (!par()->is_playing()) par()->play();
}

void ParMove::Play(const Ref<Object>& rt) {
    SetTarget(rt);
    Play();
}

// The particles live in the target's space, so the target is at their origin.
void ParMove::update() {
    if (!target) return;
    for (Particles::Particle& particle : par()->particles())
        particle.position = blend(particle.position, Vec3(0), speed);
}

}  // namespace game
