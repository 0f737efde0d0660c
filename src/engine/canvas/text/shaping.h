/// Turns one line of characters into glyphs in visual order: font fallback, joining, marks and right-to-left runs.
#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace typefaces {
struct Face;
}

/// Measured in ems from the left end of the baseline.
struct ShapedGlyph {
    const typefaces::Face* face;
    unsigned index;
    Vec2 position;
    float advance;
    std::size_t character;  ///< The first character that it stands for.
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

/// Whether the first letter of a paragraph belongs to a right-to-left script.
bool reads_right_to_left(std::u32string_view paragraph);
/// Whether a character attaches to the one before it.
bool is_combining(char32_t code);

/// `language` is a tag such as "ja" or "zh-Hant"; it picks the regional forms of Han characters.
ShapedLine shape_line(std::u32string_view line, bool right_to_left, const std::string& language,
                      const std::string& font = {});

}  // namespace engine
