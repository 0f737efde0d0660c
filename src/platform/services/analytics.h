/// The five analytics services. Their stand-ins append to analytics/SERVICE.jsonl in the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/event.h"

namespace platform::services {

/// The main one: events, and a profile of the user. While tracking is off it drops all that it is given.
namespace event_analytics {

void set_tracking(bool enabled);
void set_app_id(const std::string& id);
void calibrate_time(const std::string& time_server);
void enable_automatic_events();
std::string device_id();
std::string distinct_id();

/// Attached to every later event.
void set_super_properties(const Properties& properties);
void track(const std::string& name, const Properties& properties = {});
/// Counted once for a device.
void track_first(const std::string& name);

void user_set(const Properties& properties);
/// Leaves a property that already has a value.
void user_set_once(const Properties& properties);

}  // namespace event_analytics

namespace mobile_analytics {

void start(const std::string& key, const std::string& channel);
void set_logging(bool enabled);
void track(const std::string& name, const Properties& attributes = {});
/// One of the service's own reports, such as "start_level" or "page_begin".
void report(const std::string& kind, const Properties& arguments);

}  // namespace mobile_analytics

/// The cloud family's start-up, and its app analytics.
namespace cloud {

inline constexpr int available = 0;  ///< The status of a good dependency check.
inline constexpr char value_parameter[] = "value", currency_parameter[] = "currency";

void check_dependencies(std::function<void(int status)> done);
void fix_dependencies(std::function<void()> done);
/// Nothing when the request failed.
void fetch_instance_id(std::function<void(std::optional<std::string>)> done);
/// Each parameter is a double, a 64-bit integer or a text.
void track(const std::string& name, const Properties& parameters = {});

}  // namespace cloud

namespace attribution {

void set_additional_data(const Properties& data);
void start();
/// Each value is a text.
void track(const std::string& name, const Properties& values = {});

}  // namespace attribution

namespace social {

bool is_initialized();
void initialize(std::function<void()> done);
void activate_app();
void track(const std::string& name);

}  // namespace social

}  // namespace platform::services
