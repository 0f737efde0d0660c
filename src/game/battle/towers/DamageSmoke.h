/// The smoke of a damaged building. It rises stage by stage, and on repair all stages die down together.
#pragma once

#include <array>
#include <vector>

#include "game/core/prelude.h"

namespace engine {
class Particles;
}

namespace game {

class DamageSmoke {
public:
    /// The indexes of the emitters of one stage.
    using Stage = std::array<int, 3>;
    static constexpr float step_seconds = 0.1f;

    void Bind(const std::vector<Ref<Particles>>& emitters, const std::vector<Stage>& stages);
    /// Puts it out at once.
    void OnMY();
    void Rise();
    void DieDown();
    /// Moves every lit stage by a tenth; false when none had anywhere to go.
    bool Step();

private:
    /// One stage.
    struct Mdam {
        std::vector<Ref<Particles>> mDamag;
        bool mDamagebool = false;  ///< Lit.
        bool prosAndCons = true;   ///< Growing.
        float start = 0;           ///< From 0 to 1: the seconds that its puffs live.

        bool IsAtBound() const { return prosAndCons ? start >= 1 : start <= 0; }
        void SetLevel(float level);
    };

    std::vector<Mdam> mDamage;
};

}  // namespace game
