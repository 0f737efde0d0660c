/*
 * Shapes a line with Raqm, which orders mixed directions and applies the fonts' joining and mark
 * rules. `shape_line` sets up the text, has `choose_faces` give every character a face, and then
 * turns Raqm's glyphs into em-based positions along one running width. Unicode categories from
 * HarfBuzz decide what counts as a letter or a mark.
 */
#include "engine/canvas/text/shaping.h"

#include "engine/canvas/text/typefaces.h"

#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

hb_unicode_general_category_t category(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

bool is_letter(char32_t code) {
    const auto kind = category(code);
    // HarfBuzz numbers the letter categories consecutively, so the range also takes in modifier,
    // titlecase and other letters.
    return kind >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER && kind <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

/// Marks and joiners stay in the face of their letter, or they could not be placed on it.
void choose_faces(raqm_t* shaper, std::u32string_view line, const std::string& font) {
    const typefaces::Face* face = nullptr;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool invisible = category(line[i]) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
        // A mark that the current face lacks is given a face of its own, which later marks then
        // follow.
        const bool attaches = face && (invisible || (is_combining(line[i]) && face->has(line[i])));
        // An invisible character at the start has no letter to follow, so it takes the face of a
        // space.
        if (!attaches) face = &typefaces::for_character(invisible ? U' ' : line[i], font);
        raqm_set_freetype_face_range(shaper, face->handle, i, 1);
    }
}

}  // namespace

bool reads_right_to_left(std::u32string_view paragraph) {
    for (const char32_t code : paragraph) {
        // Digits and punctuation do not decide: "123" followed by Hebrew reads right to left.
        // Without any letter the answer is false.
        if (!is_letter(code)) continue;
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
        return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
    }
    return false;
}

bool is_combining(char32_t code) {
    const auto kind = category(code);
    // Spans spacing, enclosing and non-spacing marks, which are numbered in a row.
    return kind >= HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK && kind <= HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

ShapedLine shape_line(std::u32string_view line, bool right_to_left, const std::string& language,
                      const std::string& font) {
    if (line.empty()) return {};

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(line.begin(), line.end());
    // The text goes in first, because the language and faces below are set for ranges of its
    // characters.
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    // This is only the base direction; Raqm still finds runs that go the other way.
    raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), language.c_str(), 0, codes.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Thickened, "fi" and "fl" turn into blots. Only then, because Raqm 0.7 leaks 16 bytes for each feature asked of
    // it, and the game's numbers are shaped anew all day.
    if (std::ranges::count(codes, U'f') > 0) raqm_add_font_feature(shaper.get(), "-liga", -1);
    choose_faces(shaper.get(), line, font);
    if (!raqm_layout(shaper.get())) throw std::runtime_error("a text could not be shaped");

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    ShapedLine shaped;
    // Glyphs come from left to right whatever the script, so the width so far is the pen's
    // position.
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const typefaces::Face& face = typefaces::of_handle(glyph.ftface);
        // Thickened letters need more room, but joined ones must go on touching.
        const bool spaced = glyph.x_advance != 0 && !reads_right_to_left(line.substr(glyph.cluster, 1));
        // With an extra weight of 0.05, a spaced glyph gains 0.02 ems. Marks with no advance gain
        // nothing, or they would push the next letter away.
        const float advance = glyph.x_advance / typefaces::units_per_em + (spaced ? face.extra_weight * 0.4f : 0);
        const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) / typefaces::units_per_em;
        shaped.glyphs.push_back({&face, glyph.index, offset + Vec2(shaped.width, 0), advance, glyph.cluster});
        shaped.width += advance;
    }
    return shaped;
}

}  // namespace engine
