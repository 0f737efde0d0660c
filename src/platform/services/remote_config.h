/// The remote-configuration service: named values that are fetched from a server, and read once activated.
/// The stand-in fetches one flat JSON object from the setting "remote_config_url".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services::remote_config {

enum class Status { success, failure, pending };
enum class Failure { none, throttled, other };

struct FetchInfo {
    Status status = Status::pending;
    Failure failure = Failure::none;
    std::int64_t fetch_time = 0, throttle_end_time = 0;  ///< Unix seconds.
};

/// Asks the server, whatever is cached.
void fetch(std::function<void(const FetchInfo&)> done);
/// Makes the last fetched values the ones that are read.
void activate();

std::vector<std::string> keys();
// Each is nothing when there is no such value, or it cannot be read as that type.
std::optional<std::string> text(const std::string& key);
std::optional<double> number(const std::string& key);
std::optional<std::int64_t> integer(const std::string& key);

}  // namespace platform::services::remote_config
