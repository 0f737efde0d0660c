/// SHA-1 digests and Base64 text, for the hashes in resource lists.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The 20 bytes of the digest.
std::string sha1(std::string_view bytes);

std::string base64(std::string_view bytes);

}  // namespace platform
