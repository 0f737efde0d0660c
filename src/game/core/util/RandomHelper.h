/// The weighted draw of the tables.
#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/prelude.h"

namespace game {

/// The base of anything that carries a weight.
struct RandomObject {
    int Weight = 0;
};

struct RandomHelper {
    using Weights = OrderedMap<int, int>;  ///< From id to weight.

    static constexpr int nothing_drawn = 99;

    static int GetTotalWeight(const Weights& weightDict);
    /// Draws from 0 to the total, both included, and gives the first id whose running sum reaches the draw. The first
    /// entry therefore has one chance more than its weight; the tables are tuned to that.
    static int GetRanId(const Weights& weightDict);
};

}  // namespace game
