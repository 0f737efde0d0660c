#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform::http {
namespace {

constexpr int partial_content = 206, first_error_status = 400;
constexpr long most_redirects = 10;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower_case(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

/// The transfer library. With all that it depends on it takes megabytes and slows the launch, and most runs fetch
/// nothing, so it is loaded for the first request.
struct Library {
    void* const file = dlopen("libcurl.so.4", RTLD_NOW);

#define FIND(name) \
    decltype(&curl_##name) name = file ? reinterpret_cast<decltype(name)>(dlsym(file, "curl_" #name)) : nullptr
    FIND(global_init);
    FIND(multi_init);
    FIND(easy_cleanup);
    FIND(easy_getinfo);
    FIND(easy_init);
    FIND(easy_setopt);
    FIND(easy_strerror);
    FIND(multi_add_handle);
    FIND(multi_info_read);
    FIND(multi_perform);
    FIND(multi_poll);
    FIND(multi_remove_handle);
    FIND(url);
    FIND(url_cleanup);
    FIND(url_get);
    FIND(url_set);
    FIND(free);
#undef FIND

    /// Null if the library is missing or does not start.
    CURLM* const multi = file && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? multi_init() : nullptr;
};

const Library& curl() {
    static const Library instance;
    return instance;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path of a URL with its escapes undone, or nothing if it names a zero byte, which no file name holds.
std::optional<std::filesystem::path> unescaped_path(std::string_view escaped) {
    std::string path;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const int high = at + 2 < escaped.size() && escaped[at] == '%' ? hex_digit(escaped[at + 1]) : -1;
        const int low = high >= 0 ? hex_digit(escaped[at + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            path += escaped[at];
        }
    }
    if (path.find('\0') != path.npos) return std::nullopt;
    return path;
}

/// The file that a URL names on this machine, as the library itself reads the URL: "file:/x", "file://127.0.0.1/x" and
/// "file:///x?y#z" all open /x.
std::optional<std::filesystem::path> local_file(const std::string& url) {
    const Library& library = curl();
    if (!library.url || !library.url_cleanup || !library.url_get || !library.url_set || !library.free) return {};
    const std::unique_ptr<CURLU, decltype(library.url_cleanup)> parsed(library.url(), library.url_cleanup);
    // The flags with which the library reads the URL of a request.
    if (!parsed || library.url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                                   CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return {};
    }
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (library.url_get(parsed.get(), which, &text, flags) != CURLUE_OK || !text) return {};
        std::string copy = text;
        library.free(text);
        return copy;
    };
    if (part(CURLUPART_SCHEME, 0) != "file") return {};
    // Decoded here: the library's own decoding refuses every control byte, where its reader of files opens a name with
    // any but a zero.
    const auto path = part(CURLUPART_PATH, 0);
    return path ? unescaped_path(*path) : std::nullopt;
}

/// All unfinished transfers.
struct Pool {
    std::vector<Request::Transfer*> transfers;
    bool polling = false;  ///< Inside its callbacks the library forbids adding and removing transfers.
};

// Never destroyed: static objects may own requests.
Pool& pool() {
    static auto* instance = new Pool;
    return *instance;
}

}  // namespace

std::string shown_url(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string shown(url);
    if (const auto names = url.find("://"); names != url.npos) {
        const auto host = names + 3, at = url.find('@', host);
        if (at != url.npos && at < url.find('/', host)) shown.erase(host, at + 1 - host);
    }
    return shown;
}

struct Request::Transfer {
    std::string url;
    Options options;
    CURL* handle = nullptr;
    char fault[CURL_ERROR_SIZE] = "";

    bool started = false, done = false, too_large = false;
    int status = 0;
    std::string status_line, error, body;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::optional<std::uint64_t> length;
    std::uint64_t received = 0;

    /// Hands the request to the library. Left to the next poll, so that a callback may make new requests.
    void send() {
        if (const auto file = local_file(url)) {
            // The library would wait for ever on a FIFO and read a device without end.
            try {
                files::check_regular(*file);
            } catch (const files::Refused& refusal) {
                return fail(refusal.what());
            }
        }
        if (curl().multi) handle = curl().easy_init();
        if (!handle) return fail("Cannot create a request");
        curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl().easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl().easy_setopt(handle, CURLOPT_ERRORBUFFER, fault);
        curl().easy_setopt(handle, CURLOPT_USERAGENT, ("Skerry/" + device::app_version()).c_str());
        curl().easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
        curl().easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_block);
        curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (asks_range()) curl().easy_setopt(handle, CURLOPT_RANGE, fmt::format("{}-", *options.range_from).c_str());
        set_limits();
        if (curl().multi_add_handle(curl().multi, handle) != CURLM_OK) fail("Cannot send a request");
    }

    void set_limits() {
        curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(handle, CURLOPT_MAXREDIRS, most_redirects);
        curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, has_scheme("https:") ? "https" : "http,https");
        curl().easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{options.connect_seconds});
        curl().easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl().easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{options.stall_seconds});
        curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    }

    bool has_scheme(std::string_view scheme) const { return lower_case(url).starts_with(scheme); }

    /// Asking for the bytes from 0 on is asking for the whole file, which a server answers even when it is empty.
    bool asks_range() const { return options.range_from.value_or(0) > 0; }

    /// Whether a part that the server sends is the rest of the file from the offset asked for. The range is open, so
    /// it must run to the file's last byte.
    bool is_rest_asked_for(std::string_view range) const {
        const std::uint64_t from = *options.range_from;
        const auto slash = range.rfind('/');
        const auto dash = range.find('-');
        if (!range.starts_with("bytes ") || slash == range.npos || dash > slash) return false;
        const auto number = [](std::string_view digits) -> std::optional<std::uint64_t> {
            std::uint64_t value = 0;
            const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (fault != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
            return value;
        };
        const auto first = number(range.substr(6, dash - 6)), last = number(range.substr(dash + 1, slash - dash - 1));
        const std::string_view total = range.substr(slash + 1);
        if (first != from || !last || *last < from) return false;
        if (length && *length != *last - from + 1) return false;
        return total == "*" || number(total) == *last + 1;
    }

    void take_header(std::string_view line) {
        if (line.starts_with("HTTP/")) {  // Each redirect begins a new answer.
            long code = 0;
            curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
            status = static_cast<int>(code);
            status_line = line;
            headers.clear();
        } else if (const auto colon = line.find(':'); colon != line.npos) {
            headers[lower_case(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }

    void start_body() {
        if (std::exchange(started, true)) return;
        if (has_scheme("file:")) status = asks_range() ? partial_content : 200;
        curl_off_t announced = -1;
        curl().easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced >= 0) length = announced;
        if (status >= first_error_status) return;
        // A part that names no range could hold any bytes, so it is no more the rest asked for than one that names
        // other bytes.
        if (const auto range = headers.find("content-range");
            status == partial_content && asks_range() &&
            (range == headers.end() || !is_rest_asked_for(range->second))) {
            return fail(fmt::format("The answer holds {}, not the bytes from {} on",
                                    range == headers.end() ? "no Content-Range" : range->second, *options.range_from));
        }
        if (!options.on_data && length) {
            if (*length > options.max_body_bytes) return refuse();
            body.reserve(*length);  // The body is empty, so it takes no more than that.
        }
        if (options.on_start) options.on_start(status, length);
    }

    void take_block(std::string_view block) {
        start_body();
        if (done || status >= first_error_status) return;
        received += block.size();
        if (options.on_data) {
            if (!options.on_data(block)) fail("The receiver refused the data");
        } else if (received > options.max_body_bytes) {
            refuse();
        } else {
            keep(block);
        }
    }

    /// Grows the body by doubling while its length is unknown, but never past the cap. A fresh string is given exactly
    /// what it reserves, where a growing one would double again.
    void keep(std::string_view block) {
        const std::uint64_t needed = body.size() + block.size();
        if (needed > body.capacity()) {
            std::string grown;
            grown.reserve(std::min(std::max(needed, std::uint64_t{body.capacity()} * 2), options.max_body_bytes));
            grown += body;
            body = std::move(grown);
        }
        body += block;
    }

    void refuse() {
        too_large = true;
        body = std::string();
        log::warning("The answer from {} is larger than {} bytes, and is refused", shown_url(url),
                     options.max_body_bytes);
        fail(fmt::format("The answer is larger than {} bytes", options.max_body_bytes));
    }

    void finish(CURLcode result) {
        if (status >= first_error_status) return fail(status_line);
        if (result != CURLE_OK) return fail(fault[0] ? fault : curl().easy_strerror(result));
        guarded([&] { start_body(); });  // An empty body brings no block.
        done = true;
    }

    void fail(std::string reason) {
        if (!std::exchange(done, true)) error = std::move(reason);
    }

    /// An exception must not unwind through the library.
    template <class Action>
    void guarded(Action action) {
        try {
            if (!done) action();
        } catch (const std::exception& failure) {
            fail(failure.what());
        }
    }

    void release() {
        if (handle) {
            curl().multi_remove_handle(curl().multi, handle);
            curl().easy_cleanup(std::exchange(handle, nullptr));
        }
        std::erase(pool().transfers, this);
    }

    static std::size_t on_header(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        self->guarded([&] { self->take_header(trimmed({bytes, count})); });
        return self->done ? 0 : count;
    }

    static std::size_t on_block(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        self->guarded([&] { self->take_block({bytes, count}); });
        return self->done ? 0 : count;
    }
};

namespace {

/// Transfers whose requests were destroyed during a poll.
std::vector<std::unique_ptr<Request::Transfer>> abandoned;

void collect_results() {
    int remaining = 0;
    while (const CURLMsg* message = curl().multi_info_read(curl().multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request::Transfer* transfer = nullptr;
        curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

void advance(int wait_milliseconds) {
    int running = 0;
    curl().multi_perform(curl().multi, &running);
    if (running > 0 && wait_milliseconds > 0) {
        curl().multi_poll(curl().multi, nullptr, 0, wait_milliseconds, nullptr);
        curl().multi_perform(curl().multi, &running);
    }
}

}  // namespace

Request::Request(std::string url, Options options) : transfer_(new Transfer{std::move(url), std::move(options)}) {
    pool().transfers.push_back(transfer_.get());
}

Request::~Request() {
    abort();
    if (pool().polling) abandoned.push_back(std::move(transfer_));
}

void Request::abort() {
    transfer_->fail("Request aborted");
    if (!pool().polling) transfer_->release();
}

const std::string& Request::url() const {
    return transfer_->url;
}

bool Request::done() const {
    return transfer_->done;
}

const std::string& Request::error() const {
    return transfer_->error;
}

int Request::status() const {
    return transfer_->status;
}

std::optional<std::string> Request::header(std::string_view name) const {
    const auto found = transfer_->headers.find(lower_case(name));
    if (found == transfer_->headers.end()) return std::nullopt;
    return found->second;
}

const std::string& Request::body() const {
    return transfer_->body;
}

std::uint64_t Request::received_bytes() const {
    return transfer_->received;
}

bool Request::too_large() const {
    return transfer_->too_large;
}

float Request::progress() const {
    if (succeeded()) return 1;
    const std::uint64_t length = transfer_->length.value_or(0);
    return length == 0 ? 0 : std::min(1.0f, static_cast<float>(transfer_->received) / static_cast<float>(length));
}

void poll(int wait_milliseconds) {
    if (pool().transfers.empty() || pool().polling) return;
    for (Request::Transfer* transfer : pool().transfers) {
        if (!transfer->handle && !transfer->done) transfer->send();
    }

    pool().polling = true;
    if (curl().multi) {
        advance(wait_milliseconds);
        collect_results();
    }
    pool().polling = false;

    for (Request::Transfer* transfer : std::vector(pool().transfers)) {
        if (transfer->done) transfer->release();
    }
    abandoned.clear();
}

std::string file_url(const std::string& path) {
    return "file://" + escape_path(std::filesystem::absolute(path).string());
}

std::string escape_path(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~/").find(c) != path.npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace platform::http
