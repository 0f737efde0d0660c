#include "engine/canvas/text/lettering.h"

#include "engine/assets/fields.h"
#include "engine/canvas/brush.h"
#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Ems that the whole range of a distance texel covers.
constexpr float field_ems = 2.0f * glyph_atlas::spread / glyph_atlas::texels_per_em;
constexpr float max_outline = 0.15f;  // Ems.

/// Edges fade over about one pixel. Rounded to half octaves, so that texts of like size share a draw call.
float sharpness_at(float pixels_per_em) {
    const float sharpness = std::max(field_ems * pixels_per_em * 1.1f, 2.0f);
    return std::exp2(std::round(std::log2(sharpness) * 2) / 2);
}

/// One coat of ink over all glyphs.
struct Coat {
    Vec2 origin;
    float grow;  ///< Ems beyond the glyphs' edges.
    Color color;
    bool takes_markup;
};

void paint_coat(Brush& brush, const TextLayout& layout, const Coat& coat) {
    Paint& paint = brush.paint;
    paint.edge = 0.5f - coat.grow / field_ems;
    // The part of each picture's margin that stays clear is not drawn.
    const float trim = std::max(0.0f, (paint.edge - 0.5f / paint.sharpness) * field_ems);

    static std::vector<PaintVertex> corners;
    const auto flush = [&] {
        brush.quads(corners);
        corners.clear();
    };
    for (const PlacedGlyph& placed : layout.glyphs) {
        const glyph_atlas::Glyph& glyph = glyph_atlas::find(*placed.face, placed.index);
        if (!glyph.page) continue;
        if (glyph.page != paint.texture) flush();
        paint.texture = glyph.page;

        const bool marked = coat.takes_markup && placed.color;
        const Color color = marked ? placed.color->with_alpha(placed.color->a * coat.color.a) : coat.color;
        const Vec2 inset = trim / (glyph.max - glyph.min);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 share = glm::mix(inset, 1.0f - inset, corner);
            const Vec2 position = coat.origin + placed.position + glm::mix(glyph.min, glyph.max, share) * layout.size;
            corners.push_back({Vec3(position, 0), glm::mix(glyph.uv_min, glyph.uv_max, share), color});
        }
    }
    flush();
}

}  // namespace

void Outline::describe(Fields& fields) {
    fields("width", width);
    fields("color", color);
    fields("drop", drop);
}

const TextLayout& Lettering::layout(const std::string& text, const TextFormat& format) const {
    if (text != text_ || format != format_ || language_ != text_language()) {
        layout_ = lay_out_text(text, format);
        text_ = text;
        format_ = format;
        language_ = text_language();
    }
    return layout_;
}

void Lettering::paint(Brush brush, Vec2 origin, Color color, const Outline& outline) const {
    if (layout_.glyphs.empty()) return;
    brush.paint.sharpness = sharpness_at(layout_.size * brush.pixels_per_unit());

    if (outline.width > 0) {
        const float grow = std::min(outline.width, max_outline);
        // The outline shows through a fading face, so it fades sooner.
        const Color rim = outline.color.with_alpha(outline.color.a * color.a * color.a * brush.opacity);
        if (outline.drop != 0) paint_coat(brush, layout_, {origin - Vec2(0, outline.drop * layout_.size), grow, rim});
        paint_coat(brush, layout_, {origin, grow, rim});
    }
    paint_coat(brush, layout_, {origin, 0, color, true});
}

}  // namespace engine
