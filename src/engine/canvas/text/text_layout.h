/// Lays a text out in a box: `<color=#RRGGBB>` markup, wrapping, shrinking to fit and alignment.
#pragma once

#include "engine/base/math.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace typefaces {
struct Face;
}

struct TextFormat {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    float size = 40;      ///< Units to the em.
    float min_size = 40;  ///< How far the text may shrink to fit its box.
    Vec2 box{unbounded};
    bool wrap = true;
    bool markup = true;
    float align = 0.5f;  ///< Of the lines among themselves: 0 left, 1 right.
    std::string font{};  ///< A family to try before the house typeface.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const typefaces::Face* face;
    unsigned index;
    Vec2 position;               ///< On the baseline, from the bottom left corner of the block of text.
    std::optional<Color> color;  ///< Set by markup.
    std::size_t character;       ///< Its place in the text without markup.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Line by line, left to right.
    Vec2 extent{0};
    float size = 0;  ///< After shrinking.
    int lines = 0;
};

TextLayout lay_out_text(std::string_view text, const TextFormat& format);

/// The reader's language as a tag ("ja", "ko", "zh-Hant"): Han characters differ in form between regions.
void set_text_language(std::string tag);
const std::string& text_language();

}  // namespace engine
