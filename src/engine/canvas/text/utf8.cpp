/*
 * Reads and writes UTF-8 by its bit patterns. `decode` repeats `take`, which removes at least one
 * byte each time, so it ends on malformed input too.
 */
#include "engine/canvas/text/utf8.h"

#include <bit>

namespace engine::utf8 {

char32_t take(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 is 11100010, so 3 bytes. A single one marks a
    // trailing byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text and is read next: C3 41 gives U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : replacement;
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += take(text);
    return codes;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast keeps the low byte: for U+20AC, 0xFF80 >> 2 ends in E0, and the bytes become E2
        // 82 AC.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(lead | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace engine::utf8
