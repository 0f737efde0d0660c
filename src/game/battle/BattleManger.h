/// Runs a battle: its waves, its monsters and its end.
#pragma once

#include "game/core/prelude.h"

namespace game {

class BattleManger : public Component {
public:
    /// From leaving for a battle until the way home. Not saved.
    static inline bool isBattle = false;
};

}  // namespace game
