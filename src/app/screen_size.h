/// The `--size` option of the game and the tools.
#pragma once

#include <fmt/format.h>

#include <glm/vec2.hpp>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace app {

/// Reads "540x960"; throws on anything else.
inline glm::ivec2 parse_screen_size(std::string_view text) {
    // Both bounds are allowed: 64 and 8192 pass, 63 and 8193 throw.
    constexpr int shortest = 64, longest = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* const end = digits.data() + digits.size();
        // An empty or overflowing side leaves `pixels` at 0, which the lower bound rejects;
        // trailing characters, as in "960px", stop the parse short of `end`.
        if (std::from_chars(digits.data(), end, pixels).ptr == end && pixels >= shortest && pixels <= longest) {
            return pixels;
        }
        throw std::invalid_argument(
            fmt::format("--size takes WxH with sides from {} to {} pixels, not \"{}\"", shortest, longest, text));
    };
    // Without an "x" the second side is read as empty and so throws.
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace app
