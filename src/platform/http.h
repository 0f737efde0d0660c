/// GET requests for http, https and file URLs. Nothing blocks: requests advance when the app polls, once a step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

/// Enough for a JSON document or a list of files.
inline constexpr std::uint64_t default_max_body_bytes = 4 << 20;

struct Options {
    /// Asks for the bytes from this offset on, when it is above 0. A server may ignore that, and then answers 200
    /// instead of 206. A 206 whose Content-Range names other bytes than the rest of the file from there, or none, fails
    /// before its first block.
    std::optional<std::uint64_t> range_from;

    /// Called once before the first block of a successful answer, with its status and, when known, its length. It may
    /// throw to fail the request before any block.
    std::function<void(int status, std::optional<std::uint64_t> length)> on_start;
    /// Takes the body block by block instead of `Request::body`; returning false fails the request.
    /// It never sees the body of an error answer.
    std::function<bool(std::string_view block)> on_data;

    int connect_seconds = 15;
    int stall_seconds = 30;  ///< A transfer that receives nothing for this long fails.
    /// Bounds only a body that is kept in memory: a longer answer fails at once, and a warning names its URL and this.
    /// Each request should set what fits the largest answer that it expects.
    std::uint64_t max_body_bytes = default_max_body_bytes;
};

/// One request, sent by the next poll and aborted on destruction. Certificates and host names are always verified, and
/// a redirect can never lead to a local file.
class Request {
public:
    explicit Request(std::string url, Options options = {});
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    const std::string& url() const;

    bool done() const;
    bool succeeded() const { return done() && error().empty(); }
    /// Why it failed: the status line for a status of 400 or more ("HTTP/1.1 404 Not Found"), else the network's fault.
    const std::string& error() const;
    /// The answer's status: 0 before there is one, and 200 for a file that could be read.
    int status() const;
    /// A header of the answer, ignoring the case of its name.
    std::optional<std::string> header(std::string_view name) const;

    /// Held to the length of the answer when that is known, and never to more than its `max_body_bytes`.
    const std::string& body() const;
    std::uint64_t received_bytes() const;
    /// From 0 to 1; stays 0 until the end when the length is unknown.
    float progress() const;
    /// Whether it failed because the answer passed `max_body_bytes`. That has been logged as a warning.
    bool too_large() const;

    /// Ends an unfinished request at once, with an error.
    void abort();

    struct Transfer;

private:
    std::unique_ptr<Transfer> transfer_;
};

/// Advances all requests and runs their callbacks. While one is unfinished it may wait this long for the network.
void poll(int wait_milliseconds = 0);

/// The URL of a local file, with spaces, "#" and the like escaped.
std::string file_url(const std::string& path);
/// Escapes all but letters, digits, "-._~" and "/".
std::string escape_path(std::string_view path);

/// The URL without the parts that may hold a secret, such as an access token: the user name and password, the query
/// and the fragment. For logs.
std::string shown_url(std::string_view url);

}  // namespace platform::http
