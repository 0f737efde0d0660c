#include "platform/json.h"

namespace platform {
namespace {

/// The library copies and prints values by recursion, so without a limit a text of brackets overflows the stack.
constexpr int deepest_nesting = 64;

void check_nesting(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            in_string = !in_string;
        } else if (in_string) {
            if (letter == '\\') ++at;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if ((letter == '[' || letter == '{') && ++depth > deepest_nesting) {
            throw std::runtime_error("the JSON is nested too deeply");
        }
    }
}

}  // namespace

Json parse_json(std::string_view text) {
    check_nesting(text);
    return Json::parse(text);
}

Json try_parse_json(std::string_view text) {
    try {
        return parse_json(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace platform
