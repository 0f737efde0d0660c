/*
 * Marks where lines may begin in two passes. The first judges each pair of neighbouring characters
 * by script and punctuation. The second runs only if the paragraph holds Thai, and adds the word
 * starts that libthai finds. It clears no break of the first pass.
 */
#include "engine/canvas/text/line_breaks.h"

#include "engine/canvas/text/shaping.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr std::u32string_view never_first =
    U"!%),.:;?]}…‥、。，．・：；？！）］｝〉》」』】〕’”ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view never_last = U"([{（［｛〈《「『【〔‘“";

bool among(std::u32string_view set, char32_t code) {
    return set.find(code) != set.npos;
}

/// Han, kana and their punctuation. Korean is written with spaces and wraps at them.
bool is_ideographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000;
}

bool is_thai(char32_t code) {
    return code >= 0x0E00 && code <= 0x0E7F;
}

bool may_break_between(char32_t before, char32_t after) {
    // Prohibitions come first, so they win over the ideograph rule below: a full stop stays with
    // the Han character before it. A break falls after a run of spaces, not inside it.
    if (is_breaking_space(after) || is_combining(after) || among(never_first, after)) return false;
    if (among(never_last, before)) return false;
    if (before == U'-') return after > U'9';  // Not between a minus sign and its number.
    return is_breaking_space(before) || is_ideographic(before) || is_ideographic(after);
}

/// Thai has no spaces between words: they are found with a dictionary.
void add_thai_breaks(std::u32string_view paragraph, std::vector<bool>& breaks) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    // Without a dictionary, Thai keeps just the breaks of the pair rules.
    if (!dictionary) return;

    std::vector<thwchar_t> text(paragraph.begin(), paragraph.end());
    // libthai reads up to a terminating zero.
    text.push_back(0);
    std::vector<int> found(text.size());
    // The call returns how many breaks it found; a negative result counts as none.
    found.resize(std::max(0, th_brk_wc_find_breaks(dictionary.get(), text.data(), found.data(), found.size())));
    for (const std::size_t at : found) {
        if (at == 0 || at >= paragraph.size() || among(never_first, paragraph[at])) continue;
        // Both neighbours must be Thai; where Thai meets another script, the pair rules alone
        // decide.
        if (is_thai(paragraph[at - 1]) && is_thai(paragraph[at])) breaks[at] = true;
    }
}

}  // namespace

std::vector<bool> find_line_breaks(std::u32string_view paragraph) {
    // The first entry stays false, as nothing precedes it.
    std::vector<bool> breaks(paragraph.size());
    for (std::size_t i = 1; i < paragraph.size(); ++i) breaks[i] = may_break_between(paragraph[i - 1], paragraph[i]);
    if (std::ranges::any_of(paragraph, is_thai)) add_thai_breaks(paragraph, breaks);
    return breaks;
}

}  // namespace engine
