/// Calls that steer and inspect the stand-ins of the outside services.
#include <map>

#include "call.h"
#include "platform/services/json_files.h"
#include "platform/services/stand_ins.h"
#include "run.h"

namespace drive {
namespace {

using namespace platform::services;
using stand_ins::Rewarded;

/// Leaves `field` as it is when the script does not name it.
template <class T>
void read_choice(Fields& fields, const std::string& name, T& field, const std::map<std::string, T>& choices) {
    // It stays empty when the script does not name the field, so an explicit empty string also
    // means no change.
    std::string choice;
    fields.read(name, choice);
    if (choice.empty()) return;
    // An unknown choice throws before `field` is touched.
    if (!choices.contains(choice)) throw std::invalid_argument("'" + choice + "' is no choice for '" + name + "'");
    field = choices.at(choice);
}

// The changes are made in a copy, which is stored only after finish(). A call that throws over a
// wrong choice thus leaves the earlier script whole, and what a call does not name carries over
// from the one before.
void script_ads(Fields fields) {
    stand_ins::Script script = stand_ins::script();
    read_choice(
        fields, "rewarded", script.rewarded,
        {{"reward", Rewarded::reward}, {"skip", Rewarded::skip}, {"fail", Rewarded::fail}, {"none", Rewarded::none}});
    read_choice(fields, "interstitial", script.has_interstitial, {{"show", true}, {"none", false}});
    read_choice(fields, "banner", script.has_banner, {{"show", true}, {"none", false}});
    fields.read("seconds", script.seconds)
        .read("revenue", script.revenue)
        .read("banner_revenue", script.banner_revenue)
        .finish();
    stand_ins::script() = script;
}

Json ad_on_screen() {
    constexpr const char* kinds[] = {"interstitial", "rewarded", "app_open"};
    const auto card = stand_ins::card();
    // The kind's number is the index into `kinds`, so the names must keep the order of the enum.
    // Without a card the result is null.
    return card ? Json(kinds[static_cast<int>(card->kind)]) : Json();
}

// Events pile up here until the script asks for them, which swaps in an empty array.
Json unread_events = Json::array();

// Initialising this constant is what registers the watcher. It must stay below unread_events,
// since the globals of one source file are initialised from top to bottom.
const bool watching = [] {
    stand_ins::watch_events([](const Event& event) {
        unread_events.push_back({{"service", event.service},
                                 {"name", event.name},
                                 {"properties", platform::services::detail::to_json(event.properties)}});
    });
    return true;
}();

// An interval of 0 is reported as not repeating; the length of an interval is not passed on.
Json pending_notifications() {
    Json list = Json::array();
    for (const auto& pending : stand_ins::pending_notifications()) {
        list.push_back({{"id", pending.id},
                        {"delay", pending.delay_seconds},
                        {"repeats", pending.interval_seconds > 0},
                        {"title", pending.title},
                        {"text", pending.text}});
    }
    return list;
}

const Call calls[] = {
    {"ads", script_ads},
    {"ad", ad_on_screen},
    {"events", [] { return std::exchange(unread_events, Json::array()); }},
    {"notifications", pending_notifications},
    {"foreground", [](bool foreground) { Run::current().app().set_foreground(foreground); }},
};

}  // namespace
}  // namespace drive
