/// The bag on a miner's back.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

class MinerGameInTheOre : public Component {
public:
    /// Adds ore to the bag and shows it as blocks.
    void OnTotalOre_Num(Amount toOre1);
};

}  // namespace game
