/*
 * Turns marked-up text into placed, coloured glyphs. `read_text` strips the tags,
 * `split_paragraphs` shapes each paragraph once in ems, and `wrap` cuts the paragraphs into lines
 * by their stored widths. `lay_out_text` repeats only the wrapping at smaller sizes until the text
 * fits or the least size is reached, and `place` then makes the final glyphs. Lines point into the
 * paragraphs, which view the styled characters, so both must outlive the lines.
 */
#include "engine/canvas/text/text_layout.h"

#include "engine/canvas/text/line_breaks.h"
#include "engine/canvas/text/shaping.h"
#include "engine/canvas/text/utf8.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float line_height = 1.2f;  // Ems.
/// Ems from the bottom of a line to its baseline: capitals and digits then sit in the middle of the line.
constexpr float baseline = 0.245f;
constexpr float shrink_step = 0.95f;
constexpr float tolerance = 1e-3f;  // Ems: a box made to a text's measure must hold it despite rounding.

// Shared by all texts. A change does not touch finished layouts, so whoever keeps one must compare
// `text_language()`.
std::string language = "en";

// Both hold one entry per character, so an index into one is valid in the other.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

/// Takes a leading "<color=#RRGGBB>" or "<color=#RRGGBBAA>" off the text.
std::optional<Color> take_color_tag(std::string_view& text) {
    constexpr std::string_view opening = "<color=#";
    if (!text.starts_with(opening)) return {};
    const std::size_t end = text.find_first_not_of("0123456789abcdefABCDEF", opening.size());
    if (end == text.npos || text[end] != '>') return {};
    // The code keeps its "#", hence lengths 7 and 9. Nothing is taken off the text before all
    // checks pass, so a malformed tag is drawn as it stands.
    const std::string_view code = text.substr(opening.size() - 1, end - opening.size() + 1);
    if (code.size() != 7 && code.size() != 9) return {};
    text.remove_prefix(end + 1);
    return Color::hex(code);
}

StyledText read_text(std::string_view text, bool markup) {
    constexpr std::string_view closing = "</color>";
    StyledText styled;
    // A stack, so that closing an inner colour returns to the outer one. A closing tag with
    // nothing open is drawn as text.
    std::vector<Color> open;
    while (!text.empty()) {
        if (const auto color = markup ? take_color_tag(text) : std::nullopt) {
            open.push_back(*color);
        } else if (!open.empty() && text.starts_with(closing)) {
            open.pop_back();
            text.remove_prefix(closing.size());
        } else if (const char32_t code = utf8::take(text); code != U'\r') {
            // Tabs and other control characters become spaces; line feeds stay to part the
            // paragraphs.
            styled.characters += code < U' ' && code != U'\n' ? U' ' : code;
            styled.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
    }
    return styled;
}

/// A paragraph shaped in one piece, which tells how wide any part of it would be.
struct Paragraph {
    std::u32string_view text;
    std::size_t start;  ///< In the whole text.
    std::string font;
    bool right_to_left;
    ShapedLine shaped;
    std::vector<float> offsets;  ///< The width of the first n characters.
    std::vector<bool> breaks;

    // Members are initialised in the order of their declaration, and shaping needs the font and
    // direction set before it.
    Paragraph(std::u32string_view characters, std::size_t first, const std::string& family)
        : text(characters),
          start(first),
          font(family),
          right_to_left(reads_right_to_left(text)),
          shaped(shape_line(text, right_to_left, language, font)),
          offsets(text.size() + 1),
          breaks(find_line_breaks(text)) {
        // Each advance is entered one place after its character, and the sum makes it a running
        // width: advances 0.5 and 0.6 give 0, 0.5, 1.1. Characters merged into an earlier one's
        // glyph add no width.
        for (const ShapedGlyph& glyph : shaped.glyphs) offsets[glyph.character + 1] += glyph.advance;
        std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    }
};

std::vector<Paragraph> split_paragraphs(std::u32string_view text, const std::string& font) {
    std::vector<Paragraph> paragraphs;
    // The `<=` keeps an empty paragraph after a final line feed, so "a\n" gives two, and even an
    // empty text gives one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        paragraphs.emplace_back(text.substr(start, end - start), start, font);
        start = end + 1;
    }
    return paragraphs;
}

struct Line {
    const Paragraph* paragraph;
    std::size_t begin, end;

    float width() const { return paragraph->offsets[end] - paragraph->offsets[begin]; }
};

struct Wrapping {
    std::vector<Line> lines;
    bool splits_a_word = false;
};

// Fills lines greedily. With characters 1 wide and a width of 3, "aa bb" overflows at index 3,
// which is also the last break: the line becomes "aa" without its space, and the next begins at
// "bb". An empty paragraph still gives one line.
void wrap_paragraph(const Paragraph& paragraph, float width, Wrapping& wrapping) {
    const std::u32string_view text = paragraph.text;
    std::size_t begin = 0, last_break = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (paragraph.breaks[i]) last_break = i;
        // Spaces may hang over the edge, and a mark must not be parted from its letter.
        if (i == begin || is_breaking_space(text[i]) || is_combining(text[i])) continue;
        if (Line{&paragraph, begin, i + 1}.width() <= width + tolerance) continue;

        // No break has come up since the line began, so the word itself is cut before this
        // character. At least one character stays on the line, which keeps the loop moving.
        const bool within_word = last_break <= begin;
        const std::size_t next = within_word ? i : last_break;
        std::size_t end = next;
        while (end > begin && is_breaking_space(text[end - 1])) --end;
        wrapping.lines.push_back({&paragraph, begin, end});
        wrapping.splits_a_word |= within_word;
        // The scan resumes from the new line's start, so characters carried over are measured
        // again.
        begin = i = next;
    }
    wrapping.lines.push_back({&paragraph, begin, text.size()});
}

Wrapping wrap(const std::vector<Paragraph>& paragraphs, const TextFormat& format, float size) {
    // Widths are in ems, so a smaller size makes the box wider: 400 units hold 10 ems at size 40
    // and 20 at size 20.
    const float width = format.wrap ? format.box.x / size : TextFormat::unbounded;
    Wrapping wrapping;
    for (const Paragraph& paragraph : paragraphs) wrap_paragraph(paragraph, width, wrapping);
    return wrapping;
}

bool fits(const Wrapping& wrapping, Vec2 box_in_ems) {
    // A single line needs no room for the gap between lines.
    const float height = (wrapping.lines.size() - 1) * line_height + 1;
    const auto too_wide = [&](const Line& line) { return line.width() > box_in_ems.x + tolerance; };
    // A cut word counts as not fitting, so the text shrinks before it settles for one.
    return !wrapping.splits_a_word && height <= box_in_ems.y + tolerance &&
           std::ranges::none_of(wrapping.lines, too_wide);
}

/// A wrapped line is shaped again by itself, because the order of mixed directions depends on where it ends.
ShapedLine shape(const Line& line) {
    const Paragraph& paragraph = *line.paragraph;
    if (line.end - line.begin == paragraph.text.size()) return paragraph.shaped;
    return shape_line(paragraph.text.substr(line.begin, line.end - line.begin), paragraph.right_to_left, language,
                      paragraph.font);
}

TextLayout place(const std::vector<Line>& lines, const StyledText& styled, float size, float align) {
    std::vector<ShapedLine> shaped;
    float width = 0;
    // All lines are shaped before any is placed, because alignment needs the widest.
    for (const Line& line : lines) width = std::max(width, shaped.emplace_back(shape(line)).width);

    TextLayout layout{.extent = Vec2(width, lines.size() * line_height) * size,
                      .size = size,
                      .lines = static_cast<int>(lines.size())};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vec2 origin((width - shaped[i].width) * align, (lines.size() - 1 - i) * line_height + baseline);
        for (const ShapedGlyph& glyph : shaped[i].glyphs) {
            // Glyphs count from their line's start. In "ab\ncd" the "d" is 3 + 0 + 1 = 4, its
            // place in the text without tags, which also finds its colour.
            const std::size_t character = lines[i].paragraph->start + lines[i].begin + glyph.character;
            layout.glyphs.push_back(
                {glyph.face, glyph.index, (origin + glyph.position) * size, styled.colors[character], character});
        }
    }
    return layout;
}

}  // namespace

TextLayout lay_out_text(std::string_view text, const TextFormat& format) {
    // Written as a negation so that a NaN size is turned away as well.
    if (text.empty() || !(format.size > 0)) return {.size = format.size};

    const StyledText styled = read_text(text, format.markup);
    const std::vector<Paragraph> paragraphs = split_paragraphs(styled.characters, format.font);
    // Shrinking stops at a tenth of the size even if the format allows less.
    const float min_size = std::max(format.min_size, format.size * 0.1f);
    float size = format.size;
    Wrapping wrapping = wrap(paragraphs, format, size);
    while (size > min_size && !fits(wrapping, format.box / size)) {
        // From 40 with a least size of 16, the sizes tried are 40, 38, 36.1 and so on, ending at
        // exactly 16. That last one is used whether it fits or not.
        size = std::max(min_size, size * shrink_step);
        wrapping = wrap(paragraphs, format, size);
    }
    return place(wrapping.lines, styled, size, format.align);
}

void set_text_language(std::string tag) {
    language = std::move(tag);
}

const std::string& text_language() {
    return language;
}

}  // namespace engine
