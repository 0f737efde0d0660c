/*
 * Every edge pixel of the coverage picture stamps its squared distances onto a larger grid, where
 * the smallest value wins. A second pass takes the roots, signs them by coverage and packs them
 * into bytes. The grid starts at `spread` squared, so distances farther out are clamped to that.
 */
#include "engine/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::uint8_t> distance_field(std::span<const std::uint8_t> coverage, Int2 size, int spread) {
    const auto covered = [&](int x, int y) {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : coverage[y * size.x + x] / 255.0f;
    };
    const Int2 grown = size + 2 * spread;
    std::vector<float> squares(grown.x * grown.y, static_cast<float>(spread * spread));

    // Each pixel that the edge crosses tells, by its coverage and slope, where in it the edge lies.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float here = covered(x, y);
            const float left = covered(x - 1, y), right = covered(x + 1, y);
            const float above = covered(x, y - 1), below = covered(x, y + 1);
            if (here == 0 || (here == 1 && std::min({left, right, above, below}) > 0)) continue;

            // Counted from the corner of the stamped window. Coverage 0.25 puts the edge a quarter
            // pixel towards the fuller side, 0.5 at the pixel's centre.
            const Vec2 edge = Vec2(spread) + unit(Vec2(right - left, below - above)) * (0.5f - here);
            for (int row = 0; row <= 2 * spread; ++row) {
                float* line = &squares[(y + row) * grown.x + x];
                const float rise = (row - edge.y) * (row - edge.y);
                for (int i = 0; i <= 2 * spread; ++i) line[i] = std::min(line[i], rise + (i - edge.x) * (i - edge.x));
            }
        }
    }

    std::vector<std::uint8_t> field;
    field.reserve(squares.size());
    for (int y = 0; y < grown.y; ++y) {
        for (int x = 0; x < grown.x; ++x) {
            const float side = covered(x - spread, y - spread) > 0.5f ? 1 : -1;
            const float depth = side * std::sqrt(squares[y * grown.x + x]) / spread;
            // Depths -1, 0 and 1 give 0, 127 and 255; adding 0.5 or more would overflow the byte
            // at 1.
            field.push_back(static_cast<std::uint8_t>(127.5f * (1 + depth) + 0.49f));
        }
    }
    return field;
}

}  // namespace engine
