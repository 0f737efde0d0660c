/// Bursts the particles on its object, and after a moment pulls them to one point, ever faster.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Particles;
}

namespace game {

class ParticleTargetMove : public Component {
public:
    void describe(Fields& fields) override;

    /// `_pos` is in the world; on a screen canvas that means pixels.
    void Play(Vec3 _pos, int emit_count);

    float speed = 0.1f;       ///< Units a second at first.
    float speedAddDelta = 2;  ///< Gained each second.
    float delayTime = 1;      ///< Seconds before the pull begins.
    bool oncePar = false;     ///< The effect is a single burst, not a stream.

private:
    void on_create() override;
    void update() override;

    Ref<Particles> par;
    float originEmissionRate = 0;
    float speedAdd = 0;
    bool isActive = false;
    Vec3 wPos{0};
};

}  // namespace game
