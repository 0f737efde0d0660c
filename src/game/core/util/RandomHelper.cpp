/*
 * Turns one random draw into an id by walking the weights in table order.
 */
#include "game/core/util/RandomHelper.h"

#include "platform/random.h"

namespace game {

int RandomHelper::GetTotalWeight(const Weights& weightDict) {
    double total = 0;
    for (const auto& [id, weight] : weightDict) total += weight;
    return to_int(total);
}

int RandomHelper::GetRanId(const Weights& weightDict) {
    const int draw = platform::random::range(0, to_int(GetTotalWeight(weightDict) + 1.0));
    std::int64_t sum = 0;
    // Weights 2 and 3 allow draws 0 to 5: up to 2 gives the first id, above it the second.
    for (const auto& [id, weight] : weightDict) {
        sum += weight;
        if (sum >= draw) return id;
    }
    return nothing_drawn;
}

}  // namespace game
