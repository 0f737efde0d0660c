/*
 * Fetches a JSON object over HTTP and serves its values by key. An answer lands in `fetched`, and
 * readers see only `active`, so new values stay unseen until `activate` copies them over. The
 * request is checked once a poll through `detail::later`, and a reset empties both objects.
 */
#include "platform/services/remote_config.h"

#include <charconv>
#include <memory>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/services/internal.h"
#include "platform/services/json_files.h"
#include "platform/settings.h"

namespace platform::services::remote_config {
namespace {

using detail::Json;
using Done = std::function<void(const FetchInfo&)>;

constexpr int too_many_requests = 429;
constexpr int throttle_seconds = 3600;
constexpr std::uint64_t most_config_bytes = 2 << 20;  ///< A JSON object of tuning values.

Json fetched = Json::object(), active = Json::object();
const detail::OnReset forget([] { fetched = active = Json::object(); });

FetchInfo take_answer(const http::Request& request) {
    const std::int64_t now = clock::unix_seconds();
    // Tested first, or a throttled request would end as `Failure::other`. Answered at 1000, it
    // gives a throttle end of 4600.
    if (request.status() == too_many_requests) return {Status::failure, Failure::throttled, 0, now + throttle_seconds};
    const Json values = request.succeeded() ? try_parse_json(request.body()) : Json();
    // A failed request leaves null here and is refused just like a body that is an array.
    // `fetched` then keeps its earlier values.
    if (!values.is_object()) return {Status::failure, Failure::other};
    fetched = values;
    return {Status::success, Failure::none, now};
}

void await(std::shared_ptr<http::Request> request, Done done) {
    // Queues itself again until the request is done. The queued answer shares ownership of the
    // request, which keeps it alive between polls.
    detail::later([request, done] { request->done() ? done(take_answer(*request)) : await(request, done); });
}

template <class Number>
std::optional<Number> parse(const std::string& key) {
    const std::string digits = text(key).value_or("");
    const char* end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be used up: "12" gives 12, while "12px", an empty text, a number out of
    // range, or "1.5" read as an integer give nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

void fetch(Done done) {
    const std::string url = settings::get_string("remote_config_url");
    if (url.empty()) return detail::later([done] { done({Status::failure, Failure::other}); });
    await(std::make_shared<http::Request>(url, http::Options{.max_body_bytes = most_config_bytes}), std::move(done));
}

void activate() {
    active = fetched;
}

std::vector<std::string> keys() {
    std::vector<std::string> names;
    for (const auto& entry : active.items()) names.push_back(entry.key());
    return names;
}

std::optional<std::string> text(const std::string& key) {
    const auto value = active.find(key);
    if (value == active.end()) return std::nullopt;
    // A string comes without its quotes and anything else as JSON text, so 12 and "12" read alike
    // as numbers.
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::optional<double> number(const std::string& key) {
    return parse<double>(key);
}

std::optional<std::int64_t> integer(const std::string& key) {
    return parse<std::int64_t>(key);
}

}  // namespace platform::services::remote_config
