/// One request of the resource manager, and its answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What went wrong, or nothing.
using ResError = std::optional<std::string>;
using ProgressCallback = std::function<void(float fraction)>;

/// The most bytes of a version index or list, many times what the largest one takes.
inline constexpr std::uint64_t most_list_bytes = 4 << 20;

struct Response {
    std::string url;
    ResError error;
    std::string bytes;    ///< Empty after an error.
    bool warned = false;  ///< The error has been logged as a warning where it was found.

    /// The bytes without a leading byte-order mark.
    std::string_view Text() const {
        constexpr std::string_view mark = "\xEF\xBB\xBF";
        return std::string_view(bytes).substr(bytes.starts_with(mark) ? mark.size() : 0);
    }
};

struct DownTask {
    using OnLoad = std::function<void(const Response& response, const std::string& tag)>;
    using Verify = std::function<bool(std::string_view bytes)>;

    std::string url;   ///< Also the request's key: there is one request to a URL at a time.
    std::string path;  ///< Inside the cache folder.
    std::string tag;   ///< Handed back to `onload`.
    OnLoad onload;     ///< Called once, whether the request succeeded or not.
    ProgressCallback onProgress;
    bool download = false;                       ///< The body is written to `path`.
    Verify verify;                               ///< When set, a download that it refuses is thrown away.
    std::uint64_t most_bytes = most_list_bytes;  ///< Of an answer that is kept in memory.
    std::optional<std::uint64_t> size;           ///< Of a download, when its version list gives it.
    /// The version list gives the download's hash too, so that a saved part of its listed size can be checked whole.
    bool hashed = false;
};

}  // namespace game
