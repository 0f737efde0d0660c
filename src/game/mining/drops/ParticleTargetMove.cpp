/*
 * Emits a burst that moves freely at first, until a delayed call from Play turns on a pull that
 * update applies to the live particles. Arrived particles are aged out, and the pull turns itself
 * off in the first step that finds none left.
 */
#include "game/mining/drops/ParticleTargetMove.h"

#include "engine/assets/fields.h"
#include "engine/render/particles.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"

namespace game {

REGISTER_COMPONENT(ParticleTargetMove);

namespace {

constexpr float extra_delay_seconds = 0.01f;

}  // namespace

void ParticleTargetMove::describe(Fields& fields) {
    fields("speed", speed);
    fields("speedAddDelta", speedAddDelta);
    fields("delayTime", delayTime);
    fields("oncePar", oncePar);
}

void ParticleTargetMove::on_create() {
    par = object().require<Particles>();
    originEmissionRate = par->rate;
}

void ParticleTargetMove::Play(Vec3 _pos, int emit_count) {
    object().set_active(true);
    if (!par) return;  // Its panel has never been shown.
    wPos = _pos;
    isActive = false;
    speedAdd = 0;
    call_after(delayTime + extra_delay_seconds, this, [this] { isActive = true; });
    if (!oncePar) par->rate = originEmissionRate;
    par->emit(emit_count);
}

// The pull goes on at time scale 0.
void ParticleTargetMove::update() {
    if (!isActive) return;
    isActive = !par->particles().empty();
    // Speed builds up only while the pull lasts: with the default fields, one second of it gives
    // 0.1 + 2 = 2.1 units a second.
    speedAdd = isActive ? speedAdd + step_seconds * speedAddDelta : 0;

    // Particle positions are relative to `space` when there is one, so the world point has to be
    // converted before the two can be compared.
    const Vec3 goal = par->space ? par->space->to_local(wPos) : wPos;
    for (Particles::Particle& particle : par->particles()) {
        particle.position = move_toward(particle.position, goal, (speed + speedAdd) * step_seconds);
        if (particle.position != goal) continue;
        particle.age = particle.lifetime;
        par->rate = 0;
    }
}

}  // namespace game
