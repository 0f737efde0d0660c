/// Lets the particles on its object move with an element of a panel, and draws them onto it.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Particles;
}

namespace game {

class ParMove : public Component {
public:
    void describe(Fields& fields) override;

    void SetTarget(const Ref<Object>& rt);
    /// Starts the particles unless they are playing.
    void Play();
    void Play(const Ref<Object>& rt);

    float speed = 10;  ///< The share of the way that a particle covers in each step; 1 and more is all of it.

private:
    void update() override;
    Ref<Particles> par() const;

    Ref<Object> target;
};

}  // namespace game
