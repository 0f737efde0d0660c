/// What a dive brings up.
#pragma once

#include <string>
#include <vector>

#include "engine/base/amount.h"
#include "engine/base/ordered_map.h"
#include "game/core/prelude.h"

namespace game {

struct DiveHaul {
    Amount num, coin, dim;                          ///< Ore, gold and gems.
    OrderedMap<std::string, std::vector<int>> lia;  ///< The places of the album's pieces, by category.

    /// Rolls the rewards of a dive to these finds, at what the player's mining is worth now.
    static DiveHaul Roll(const std::vector<int>& finds);
};

}  // namespace game
