/// What an analytics event is made of.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::services {

/// The widths are kept apart because some services report them differently.
using Property = std::variant<bool, int, std::int64_t, float, double, std::string, std::vector<int>>;
/// In the order in which they are reported.
using Properties = std::vector<std::pair<std::string, Property>>;

struct Event {
    std::string service;  ///< "event", "mobile", "cloud", "attribution" or "social".
    std::string name;
    Properties properties;
};

}  // namespace platform::services
