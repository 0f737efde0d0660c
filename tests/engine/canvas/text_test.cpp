/*
 * Lays out text without a canvas and checks the placed glyphs: their shapes, their order, their
 * colours and the lines they fall on. Glyphs come in the order they are seen, and each one keeps
 * the index of its character in the decoded text, which ties a glyph back to its source. The
 * language is a setting shared between layouts.
 */
#include "engine/canvas/text/text_layout.h"
#include "engine/canvas/text/utf8.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

/// The first character of every line.
std::string line_starts(const std::string& text, float width_in_ems) {
    // At size 1 a width in ems is the width of the box, and an equal minimum size keeps the text
    // from shrinking instead of breaking.
    const TextLayout layout = lay_out_text(text, {.size = 1, .min_size = 1, .box = {width_in_ems, 100}});
    std::map<int, std::size_t> firsts;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Lines are 1.2 ems apart and counted from the top. The lowest character index on a line
        // is its first character even where the script runs right to left; 999 is merely larger
        // than any index used here.
        auto& first = firsts.try_emplace(floor_to_int((layout.extent.y - glyph.position.y) / 1.2f), 999).first->second;
        first = std::min(first, glyph.character);
    }
    std::u32string starts;
    for (const auto& [line, character] : firsts) starts += utf8::decode(text)[character];
    return utf8::encode(starts);
}

}  // namespace

TEST(TextLayout, EveryScriptHasItsGlyphs) {
    for (const char* text : {"Größe İş", "Остров", "جزيرة", "เกาะที่นี่", "Nâng cấp đảo", "岛屿島嶼", "しまシマ", "섬에"}) {
        const TextLayout layout = lay_out_text(text, {});
        EXPECT_GT(layout.extent.x, 40) << text;
        // Glyph 0 is what a font shows for a character it lacks.
        for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.index, 0u) << text;
    }
}

TEST(TextLayout, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    std::vector<std::size_t> order;
    std::set<unsigned> shapes;
    for (const PlacedGlyph& glyph : lay_out_text("ههه 12", {}).glyphs) {
        order.push_back(glyph.character);
        if (glyph.character < 3) shapes.insert(glyph.index);
    }
    // The number stands at the left end and keeps its own digits in order, while the letters run
    // backwards. The same letter takes three shapes: at the start, in the middle and at the end of
    // the word.
    EXPECT_EQ(order, (std::vector<std::size_t>{4, 5, 3, 2, 1, 0}));
    EXPECT_EQ(shapes.size(), 3u);
}

TEST(TextLayout, HanCharactersTakeTheFormsOfTheLanguage) {
    const unsigned chinese = lay_out_text("直", {}).glyphs.at(0).index;
    set_text_language("ja");
    EXPECT_NE(lay_out_text("直", {}).glyphs.at(0).index, chinese);
    // Set again because later tests would otherwise get Japanese forms.
    set_text_language("en");
}

TEST(TextLayout, LinesBreakWhereEachScriptAllows) {
    EXPECT_EQ(line_starts("mine the rocks", 5), "mr");
    EXPECT_EQ(line_starts("a\nb", 5), "ab");
    EXPECT_EQ(line_starts("一二三四五", 3.5f), "一四");
    // Three characters would fit, but a full stop may not start a line, so the third one moves
    // down with it.
    EXPECT_EQ(line_starts("一二三。四", 3.5f), "一三");
    EXPECT_EQ(line_starts("ภาษาไทย", 3.2f), "ภไ");
    EXPECT_EQ(line_starts("مرحبا بالعالم", 3.5f), "مب");
    // Even without any width each line takes one character, so the layout comes to an end.
    EXPECT_EQ(line_starts("一二", 0), "一二");
}

TEST(TextLayout, ItShrinksRatherThanOverflowOrSplitAWord) {
    const TextFormat format{.size = 40, .min_size = 16, .box = {200, 100}};
    EXPECT_EQ(lay_out_text("Free", format).size, 40);

    const TextLayout word = lay_out_text("Geschwindigkeit", format);
    EXPECT_EQ(word.lines, 1);
    EXPECT_NEAR(word.extent.x, 195, 5);

    const TextLayout sentence = lay_out_text("Bring ore to the house to raise it one level", format);
    EXPECT_LE(sentence.extent.x, 200);
    // The height counts the spacing of the last line, so it may pass the box by 0.2 of the size.
    EXPECT_LE(sentence.extent.y, 100 + 0.2f * sentence.size);
    // The size stops at the minimum even if the text does not fit.
    EXPECT_EQ(lay_out_text(std::string(500, 'x'), format).size, 16);
}

TEST(TextLayout, ColourTagsNestAndBrokenOnesStayText) {
    const TextLayout layout = lay_out_text("<color=#FF0000>1<color=#00ff0080>2</color>3</color>4", {});
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].color, Color::hex("#00FF0080"));
    EXPECT_EQ(layout.glyphs[2].color, Color::hex("#FF0000"));
    EXPECT_FALSE(layout.glyphs[3].color);
    // Tags take up no width.
    EXPECT_EQ(layout.extent, lay_out_text("1234", {}).extent);

    // Every byte has to give a glyph of its own. In the last string a lead byte is followed by a
    // plain letter, which must not be swallowed with it.
    for (const std::string broken : {"<color=#F00>", "<color=#FF0000", "</color>", "\xE5x\xFF"}) {
        EXPECT_EQ(lay_out_text(broken, {}).glyphs.size(), broken.size()) << broken;
    }
}
