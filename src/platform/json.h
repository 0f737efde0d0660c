/// Reads JSON that may be damaged or come from a server. This header is heavy: include it from .cpp files only.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

/// Objects keep the order of their keys.
using Json = nlohmann::ordered_json;

/// Throws on malformed text, and on nesting far deeper than any file of ours has.
Json parse_json(std::string_view text);
/// Null where `parse_json` throws.
Json try_parse_json(std::string_view text);

}  // namespace platform
