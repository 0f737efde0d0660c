/// Draws one glyph, plain or grown into its outline, as a coverage bitmap.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace typefaces {
struct Face;
}

struct GlyphBitmap {
    Int2 size{0};
    Int2 corner{0};                      ///< Its bottom left, in pixels from the glyph's origin.
    std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

/// `outline` is how many pixels the shape grows on every side, with rounded corners.
GlyphBitmap rasterize_glyph(const typefaces::Face& face, unsigned index, int pixels_per_em, float outline);

}  // namespace engine
