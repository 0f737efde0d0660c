/// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Takes the first code point off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t take(std::string_view& text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
