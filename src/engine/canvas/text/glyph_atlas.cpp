/*
 * Draws each glyph once, turns it into a distance field and keeps it on a texture page. On a miss,
 * `find` has `draw_shape` render into the face's FreeType slot, and `Pages::add` copies the result
 * before another load can overwrite that slot. The pages and glyph records are shared by all
 * callers and only grow.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include "engine/canvas/text/distance_field.h"
#include "engine/canvas/text/typefaces.h"
#include "engine/render/texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <memory>

namespace engine::glyph_atlas {
namespace {

constexpr int page_size = 1024;
constexpr int gap = 1;

/// Null for a blank.
FT_GlyphSlot draw_shape(const typefaces::Face& face, unsigned index) {
    if (FT_Load_Glyph(face.handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    const FT_GlyphSlot slot = face.handle->glyph;
    if (slot->outline.n_points == 0) return nullptr;

    const FT_Pos weight = round_to_int(face.extra_weight * typefaces::units_per_em);
    FT_Outline_Embolden(&slot->outline, weight);
    // FreeType thickens up and to the right, so the shape is moved back, by half the weight in
    // height.
    FT_Outline_Translate(&slot->outline, -weight / 4, -weight / 2);
    // 16.16 fixed point, where 0x10000 is 1. Scaling after thickening keeps the weight in
    // proportion.
    const FT_Fixed scale = 0x10000L * texels_per_em / typefaces::pixels_per_em;
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &matrix);

    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 ? slot : nullptr;
}

/// Fills pages row by row.
class Pages {
public:
    Glyph add(const FT_GlyphSlotRec& slot) {
        const Int2 drawn(slot.bitmap.width, slot.bitmap.rows);
        const std::span<const std::uint8_t> coverage(slot.bitmap.buffer, drawn.x * drawn.y);
        const Int2 size = drawn + 2 * spread;
        // This may open a new page, so `pages_.back()` is read only afterwards.
        const Int2 corner = make_room(size);
        pages_.back()->write(corner, size, distance_field(coverage, drawn, spread));

        const Vec2 min(slot.bitmap_left - spread, slot.bitmap_top - drawn.y - spread);
        constexpr float em = texels_per_em, page = page_size;
        // Picture rows run downwards but `min` is the bottom left, so `uv_min` takes the lower
        // row.
        return {pages_.back().get(), min / em, (min + Vec2(size)) / em, Vec2(corner.x, corner.y + size.y) / page,
                Vec2(corner.x + size.x, corner.y) / page};
    }

private:
    Int2 make_room(Int2 size) {
        // The next row starts below the tallest glyph of this one: heights 60 and 70 from 0 put it
        // at 71.
        if (cursor_.x + size.x > page_size) cursor_ = {0, row_end_};
        if (pages_.empty() || cursor_.y + size.y > page_size) {
            pages_.push_back(std::make_unique<Texture>(Int2(page_size), Texture::Format::coverage));
            cursor_ = {0, 0};
            row_end_ = 0;
        }
        const Int2 corner = cursor_;
        cursor_.x += size.x + gap;
        row_end_ = std::max(row_end_, corner.y + size.y + gap);
        return corner;
    }

    std::vector<std::unique_ptr<Texture>> pages_;
    Int2 cursor_{0};
    int row_end_ = 0;
};

}  // namespace

const Glyph& find(const typefaces::Face& face, unsigned index) {
    // Never destroyed: at exit the graphics context is gone before the statics are.
    static Pages& pages = *new Pages;
    static std::map<std::pair<const typefaces::Face*, unsigned>, Glyph> glyphs;

    // Blanks and failures are stored too and not tried again. Map entries stay in place, so
    // returned references remain valid.
    const auto [entry, is_new] = glyphs.try_emplace({&face, index});
    if (is_new) {
        if (const FT_GlyphSlot slot = draw_shape(face, index)) entry->second = pages.add(*slot);
    }
    return entry->second;
}

}  // namespace engine::glyph_atlas
