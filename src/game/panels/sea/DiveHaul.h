/// What a dive brings up.
#pragma once

#include <optional>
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

    /// Saves it beside the dive's finds, so that the reward page of a later run shows and pays what this one rolled.
    void Store() const;
    /// The saved haul; none when there is none, or when it cannot be read (which is logged).
    static std::optional<DiveHaul> Stored();
    /// Once it is paid.
    static void Forget();
};

}  // namespace game
