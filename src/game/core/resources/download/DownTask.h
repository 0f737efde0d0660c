/// One request of the resource manager, and its answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What went wrong, or nothing.
using ResError = std::optional<std::string>;
using ProgressCallback = std::function<void(float fraction)>;

struct Response {
    std::string url;
    ResError error;
    std::string bytes;  ///< Empty after an error.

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
    bool download = false;  ///< The body is written to `path`.
    Verify verify;          ///< When set, a download that it refuses is thrown away.
};

}  // namespace game
