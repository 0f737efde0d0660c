/// Helpers for the translated descriptions that table rows put their numbers into.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace game {

/// A sentence cut at its "@", where a value goes. Without one, `after` is empty.
struct Description {
    explicit Description(std::string_view sentence) {
        const std::vector<std::string> parts = engine::split(sentence, '@');
        before = parts[0];
        if (parts.size() > 1) after = parts[1];
    }

    std::string before, after;
};

inline std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace game
