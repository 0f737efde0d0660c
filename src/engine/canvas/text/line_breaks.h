/// Where a paragraph may be wrapped: after spaces and hyphens, between ideographs, and between Thai words.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// For each character, whether a new line may begin with it.
std::vector<bool> find_line_breaks(std::u32string_view paragraph);

/// Whether a character vanishes at the end of a wrapped line.
inline bool is_breaking_space(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\u200B';
}

}  // namespace engine
