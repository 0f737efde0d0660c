/*
 * Turns a cell of id and weight pairs into the map for a weighted draw, keeping their order.
 */
#include "game/data/table/Weights.h"

#include "engine/base/text.h"
#include "game/data/table/TableParser.h"

namespace game {

Weights ParseWeights(std::string_view cell) {
    Weights weights;
    for (const std::string& entry : split(cell, ';')) {
        const std::vector<int> pair = TableUtil::Ints(entry);
        // "3,50" gives id 3 weight 50; numbers after the second are ignored.
        if (pair.size() < 2) throw TableError(fmt::format("\"{}\" has no weight", entry));
        weights.add(pair[0], pair[1]);
    }
    return weights;
}

}  // namespace game
