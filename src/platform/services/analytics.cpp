/*
 * Writes what five analytics services are given to one journal per service, and keeps ids, first
 * events and the user profile in JSON files. Events go through `detail::record`, which also tells
 * the watcher; other calls go through `detail::record_call`, which only journals them. The
 * switches in `state` return to their defaults at a reset, while the files outlive it. Callbacks
 * of `cloud` and `social` are queued with `detail::later`, so they run in a later poll and not
 * inside the call.
 */
#include "platform/services/analytics.h"

#include <random>
#include <utility>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services/internal.h"
#include "platform/services/json_files.h"

namespace platform::services {
namespace {

using detail::Json;
using detail::record;
using detail::record_call;

constexpr std::string_view identity_file = files::own::analytics_identity;
constexpr std::string_view first_events_file = files::own::analytics_first_events;
constexpr std::string_view profile_file = files::own::analytics_profile;

struct State {
    // Read for `event_analytics` alone; the other four services journal whatever it says.
    bool tracking = true;
    Properties super_properties;
    bool mobile_logging = false;
    bool social_initialized = false;
} state;

const detail::OnReset forget([] { state = {}; });

// Kept out of `State` because a reset replaces the whole of `state`, and the watcher has to stay
// through that.
std::function<void(const Event&)>& event_watcher() {
    static std::function<void(const Event&)> watcher;
    return watcher;
}

std::string journal_of(std::string_view service) {
    return fmt::format("analytics/{}.jsonl", service);
}

/// A random id that is made on first use and kept with the install.
std::string identity(const std::string& kind) {
    Json ids = detail::read_object(identity_file);
    // Indexing adds a null for a missing kind, so a missing id and one that is no text both lead
    // to a new one. The id is four zero-padded groups of eight hex digits, 32 in all, and each
    // kind has its own.
    if (!ids[kind].is_string()) {
        std::random_device random;
        ids[kind] = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        detail::write_object(identity_file, ids);
    }
    return ids[kind];
}

// Merges into the stored profile key by key. With {"level": 3} stored, the changes level 5 and
// lang "en" give level 5 when `overwrite` is set; otherwise level stays 3 and only lang is added.
// A stored null also counts as present.
void update_profile(const Properties& properties, bool overwrite) {
    if (!state.tracking) return;
    Json profile = detail::read_object(profile_file);
    const Json changes = detail::to_json(properties);
    for (const auto& [key, value] : changes.items()) {
        if (overwrite || !profile.contains(key)) profile[key] = value;
    }
    detail::write_object(profile_file, profile);
}

}  // namespace

void detail::record(const Event& event, const Properties& common) {
    Json line = {
        {"time", clock::unix_milliseconds()}, {"event", event.name}, {"properties", to_json(event.properties)}};
    // Common properties get a field of their own, so they cannot overwrite an event's property of
    // the same name. The watcher below is handed the event without them, inside this same call.
    if (!common.empty()) line["common"] = to_json(common);
    append_line(journal_of(event.service), line);
    if (event_watcher()) event_watcher()(event);
}

void detail::record_call(std::string_view service, std::string_view call, const Properties& arguments) {
    append_line(journal_of(service),
                {{"time", clock::unix_milliseconds()}, {"call", call}, {"arguments", to_json(arguments)}});
}

void stand_ins::watch_events(std::function<void(const Event&)> watcher) {
    event_watcher() = std::move(watcher);
}

namespace event_analytics {

void set_tracking(bool enabled) {
    state.tracking = enabled;
}

void set_app_id(const std::string& id) {
    record_call("event", "set_app_id", {{"id", id}});
}

void calibrate_time(const std::string& time_server) {
    if (state.tracking) record_call("event", "calibrate_time", {{"server", time_server}});
}

void enable_automatic_events() {
    record_call("event", "enable_automatic_events");
}

std::string device_id() {
    return identity("device");
}

std::string distinct_id() {
    return identity("distinct");
}

void set_super_properties(const Properties& properties) {
    // Replaces the whole set; nothing is merged with the earlier one.
    state.super_properties = properties;
}

void track(const std::string& name, const Properties& properties) {
    if (state.tracking) record({"event", name, properties}, state.super_properties);
}

void track_first(const std::string& name) {
    Json counted = detail::read_object(first_events_file);
    // Tracking is checked before the name is marked. Marking it while tracking is off would use up
    // the one count on an event that `track` then drops. Only the presence of the name matters
    // here, not the time stored with it.
    if (!state.tracking || counted.contains(name)) return;
    counted[name] = clock::unix_milliseconds();
    detail::write_object(first_events_file, counted);
    track(name);
}

void user_set(const Properties& properties) {
    update_profile(properties, true);
}

void user_set_once(const Properties& properties) {
    update_profile(properties, false);
}

}  // namespace event_analytics

namespace mobile_analytics {

void start(const std::string&, const std::string& channel) {
    record_call("mobile", "start", {{"channel", channel}});
}

void set_logging(bool enabled) {
    state.mobile_logging = enabled;
}

void track(const std::string& name, const Properties& attributes) {
    // The switch adds a log line and no more; the event is journaled either way.
    if (state.mobile_logging) log::info("[mobile analytics] {}", name);
    record({"mobile", name, attributes});
}

void report(const std::string& kind, const Properties& arguments) {
    record_call("mobile", kind, arguments);
}

}  // namespace mobile_analytics

namespace cloud {

void check_dependencies(std::function<void(int)> done) {
    constexpr int unavailable = 1;
    // A reference, so that the countdown below changes the script itself. With 2 failing checks
    // left, two calls answer 1 and the third answers 0. The status is settled at the call, not
    // when `done` runs.
    int& failures_left = stand_ins::script().failing_cloud_checks;
    const int status = failures_left > 0 ? unavailable : available;
    if (failures_left > 0) --failures_left;
    detail::later([done = std::move(done), status] { done(status); });
}

void fix_dependencies(std::function<void()> done) {
    detail::later(std::move(done));
}

void fetch_instance_id(std::function<void(std::optional<std::string>)> done) {
    detail::later([done = std::move(done)] { done(identity("cloud_instance")); });
}

void track(const std::string& name, const Properties& parameters) {
    record({"cloud", name, parameters});
}

}  // namespace cloud

namespace attribution {

void set_additional_data(const Properties& data) {
    record_call("attribution", "set_additional_data", data);
}

void start() {
    record_call("attribution", "start");
}

void track(const std::string& name, const Properties& values) {
    record({"attribution", name, values});
}

}  // namespace attribution

namespace social {

bool is_initialized() {
    return state.social_initialized;
}

void initialize(std::function<void()> done) {
    detail::later([done = std::move(done)] {
        // Set before `done` runs, so that the callback already finds `is_initialized` true.
        state.social_initialized = true;
        done();
    });
}

void activate_app() {
    record_call("social", "activate_app");
}

void track(const std::string& name) {
    record({"social", name, {}});
}

}  // namespace social

}  // namespace platform::services
