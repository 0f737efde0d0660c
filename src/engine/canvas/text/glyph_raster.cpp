/*
 * Renders a glyph's outline with FreeType at the requested size and copies the coverage out of the
 * face's slot, which the next load overwrites. `grow` then widens the copy if an outline is asked
 * for. A glyph that fails to load or has nothing to draw yields an empty bitmap.
 */
#include "engine/canvas/text/glyph_raster.h"

#include "engine/canvas/text/typefaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Stamps a soft-edged disc on every covered pixel. Unlike a stroked path, this leaves no holes in tight corners.
GlyphBitmap grow(const GlyphBitmap& source, float radius) {
    const int margin = ceil_to_int(radius);
    const int span = 2 * margin + 1;
    std::vector<float> reach;
    for (int y = -margin; y <= margin; ++y) {
        // For radius 2 this gives 510 at the centre, 255 one pixel away and 0 two pixels away; the
        // corners are negative.
        for (int x = -margin; x <= margin; ++x) reach.push_back((radius - length(Vec2(x, y))) * 255);
    }

    // The corner moves out by the margin, so the shape stays in place relative to the glyph's
    // origin.
    GlyphBitmap grown{source.size + 2 * margin, source.corner - margin};
    std::vector<float> field(grown.size.x * grown.size.y);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            const float coverage = source.coverage[y * source.size.x + x];
            if (coverage == 0) continue;
            for (int row = 0; row < span; ++row) {
                float* target = &field[(y + row) * grown.size.x + x];
                // Adding the coverage carries soft edges outwards: at radius 2, a pixel of 128
                // still gives 128 two pixels away. Taking the maximum keeps overlapping discs from
                // piling up.
                for (int i = 0; i < span; ++i) target[i] = std::max(target[i], reach[row * span + i] + coverage);
            }
        }
    }
    // Sums can reach far above 255 and must be capped before they are narrowed to a byte.
    for (const float value : field) grown.coverage.push_back(static_cast<std::uint8_t>(std::min(value, 255.0f)));
    return grown;
}

}  // namespace

GlyphBitmap rasterize_glyph(const typefaces::Face& face, unsigned index, int pixels_per_em, float outline) {
    if (FT_Load_Glyph(face.handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face.handle->glyph;

    const FT_Pos weight = round_to_int(face.extra_weight * typefaces::units_per_em);
    FT_Outline_Embolden(&slot->outline, weight);
    FT_Outline_Translate(&slot->outline, -weight / 4, -weight / 2);
    const FT_Fixed scale = 0x10000L * pixels_per_em / typefaces::pixels_per_em;
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &matrix);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    const Int2 size(slot->bitmap.width, slot->bitmap.rows);
    GlyphBitmap bitmap{size, {slot->bitmap_left, slot->bitmap_top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // Rows are stepped by `pitch`, which may exceed the width; the copy has no padding.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
    }
    return outline > 0 ? grow(bitmap, outline) : bitmap;
}

}  // namespace engine
