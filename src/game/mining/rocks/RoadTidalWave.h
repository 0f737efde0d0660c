/// The quake wave: a ring that sweeps over an island and breaks its rocks for the player.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class CharacterController;
}

namespace game {

class RoadTidalWave : public Component {
public:
    static inline Ref<RoadTidalWave> Instance;
    static inline bool 是否发动 = false;  ///< The wave is running. Whoever starts it sets this first.
    static inline int island = 1;         ///< The island whose rocks it breaks: home, until the player enters another.

    void describe(Fields& fields) override;

    void 激发地震();  ///< Starts the wave.
    /// Grows the wave's body alone, without its looks.
    Routine CreateMonster();

private:
    void on_start() override;
    void SetOffFromPlayer();

    Ref<CharacterController> 地震;  ///< Its body, which hits like a weapon.
};

}  // namespace game
