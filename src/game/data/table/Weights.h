/// The odds of a weighted draw.
#pragma once

#include <string_view>

#include "engine/base/ordered_map.h"
#include "game/core/prelude.h"

namespace game {

/// Id to weight, in the order in which `RandomHelper::GetRanId` walks them.
using Weights = OrderedMap<int, int>;

/// Reads "id,weight;id,weight". Throws on a malformed pair or a repeated id.
Weights ParseWeights(std::string_view cell);

}  // namespace game
