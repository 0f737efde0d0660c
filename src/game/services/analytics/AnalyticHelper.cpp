/*
 * Completes events with shared properties and delivers them to up to three services. FireEvent
 * adds the user type and page held by the single component, then passes the event to LogEvent,
 * which gives each service the form of the values that it takes. The component must exist before
 * FireEvent delivers anything, while LogEvent works without it. Pauses and returns drive the
 * session's timers. The reports from SetUserProperty to PageEnd go straight to the mobile service,
 * so they carry neither "u" nor "p".
 */
#include "game/services/analytics/AnalyticHelper.h"

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "game/core/logging/GameLog.h"
#include "game/core/time/DateTime.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/Saved.h"
#include "game/services/analytics/Event_Type.h"
#include "game/services/cloud/CloudServicesSdk.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace game {
namespace {

using namespace platform::services;

// Visits a property and gives its text. A bool fits the integral overload as well, but the plain
// overload wins, so true becomes "True" and not "1". A list {1, 2} becomes "1,2", and an empty
// list an empty text. A kind of value added to Property needs an overload here, or std::visit does
// not compile.
struct TextForm {
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(std::floating_point auto value) const { return float_text(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const std::vector<int>& values) const { return fmt::format("{}", fmt::join(values, ",")); }
};

// Works on its own copy, so the caller's properties keep their types for the other services.
Properties AsTexts(Properties properties) {
    for (auto& [key, value] : properties) value = std::visit(TextForm(), value);
    return properties;
}

/// The cloud takes doubles and 64-bit integers as numbers, and all else as text.
Properties ForCloud(Properties properties) {
    for (auto& [key, value] : properties) {
        // The test is on the type held, not on whether the value looks like a number: a double 2.5
        // stays, while true becomes "True" and a list {1, 2} becomes "1,2".
        const bool is_number = std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value);
        if (!is_number) value = std::visit(TextForm(), value);
    }
    return properties;
}

// "Shop" gives "show_shop". Page events, the current page and the page reports share this form, so
// that their names match.
std::string PageName(const std::string& name) {
    return "show_" + to_lower(name);
}

}  // namespace

REGISTER_COMPONENT(AnalyticHelper);

void AnalyticHelper::describe(Fields& fields) {
    fields("Debug", Debug);
    fields("sessionTimeMinutes", sessionTimeMinutes);
}

void AnalyticHelper::on_create() {
    // A second component removes its object and leaves before it starts the service or touches the
    // saved values; the first one stays the instance.
    if (instance) return object().destroy();
    instance = this;
    startActiveTime = platform::clock::steady_now();
    lastActiveTime = platform::clock::now();
    Initialize();
}

void AnalyticHelper::Initialize() {
    const std::string channel = DataManager::OtherChannel();
    GameLog::Warn("(AnalyticHelper) Init {0}", channel);
    mobile_analytics::start(platform::settings::get_string("mobile_analytics_key"), channel);
    mobile_analytics::set_logging(Debug);
    log::info("Mobile analytics channel: {}", channel);

    const SavedInt last_day_played("user_type");
    // The stored day is read before today's is written. The other way round, a first run would
    // find its own entry and count as a returning user.
    mUseType = last_day_played.Get() > 0 ? 1 : 0;
    last_day_played.Set(DateTime::Now().DayOfYear());
}

void AnalyticHelper::on_pause(bool paused) {
    // The time in front counts by the steady clock, so that a wall clock set back cannot make it negative; the time
    // away by the wall clock, as a suspended device may stop the steady one.
    const double now = platform::clock::now();
    if (paused) {
        lastActiveTime = now;
        // Adds up the stretches in front: 60 s, a short break and 30 s more make 90.
        sessionDuration += static_cast<float>(platform::clock::steady_now() - startActiveTime);
        // Saved at the pause, because a suspended app can be ended by the system without another
        // call.
        SavedFloat("session_duration").Set(sessionDuration);
        SavedFloat("session_play").Set(playDuration);
    } else {
        // A break must be longer than the limit: at 30, exactly 30 minutes continue the session
        // and 45 begin a new one. A wall clock set back gives a negative break, which also
        // continues it.
        if (sessionTimeMinutes < static_cast<float>((now - lastActiveTime) / TimeTool::MINUTE)) BeginSession();
        // Without this restart the next pause would add the break, and the stretch before it a
        // second time.
        startActiveTime = platform::clock::steady_now();
    }
}

void AnalyticHelper::BeginSession() {
    sessionDuration = playDuration = 0;
    // The number is raised before it is saved, so the first long break of a run stores 1.
    SavedInt("session_id").Set(++sessionID);
    lastActiveTime = platform::clock::now();
}

void AnalyticHelper::FireEvent(const std::string& type, EventProperties data, bool paged, bool reportAttribution) {
    if (!instance) return;
    // A "u" or "p" given by the caller is kept. The data is a copy, so the additions do not show
    // up in the caller's map.
    if (!data.contains("u")) data.add("u", instance->mUseType);
    const std::string& page = instance->currentLocation;
    // After SetLocaltion("Shop") the page sent is "show_shop", prefix included.
    if (paged && !page.empty() && !data.contains("p")) data.add("p", to_lower(page));
    LogEvent(type, data, reportAttribution);
}

void AnalyticHelper::FireEvent(Event_Type type, EventProperties data, bool paged, bool reportAttribution) {
    FireEvent(NameOf(type), std::move(data), paged, reportAttribution);
}

void AnalyticHelper::LogEvent(const std::string& name, const EventProperties& param, bool reportAttribution) {
    const Properties properties(param.begin(), param.end());
    mobile_analytics::track(name, properties);
    GameLog::Debug("(AnalyticHelper) {}: cloud ready {}, attribution {}", name, CloudServicesSdk::IsReady(),
                   reportAttribution);
    // While the cloud is not ready, the event skips it and is not kept here for later; the other
    // services still get it.
    if (CloudServicesSdk::IsReady()) cloud::track(name, ForCloud(properties));
    if (reportAttribution) attribution::track(name, AsTexts(properties));
}

void AnalyticHelper::SetLocaltion(const std::string& location) {
    // Unlike FireEvent, this needs the component to exist. The page is set before it is reported,
    // but the report goes through LogEvent and so carries no properties.
    instance->SetCurrentLocation(PageName(location));
    LogEvent(PageName(location), {}, true);
}

void AnalyticHelper::FirstShowWndEvnet(const std::string& name) {
    // The name keeps its case here, unlike in PageName: "Shop" gives "show_Shop_first".
    LogEvent("show_" + name + "_first", {}, true);
}

void AnalyticHelper::SongEvent(Event_Type type, int songId, const EventProperties& data, bool reportAttribution) {
    EventProperties properties = {{"sid", songId}};
    // The caller's values are written over the defaults, so a "sid" in the data replaces songId.
    for (const auto& [key, value] : data) properties[key] = value;
    FireEvent(type, std::move(properties), true, reportAttribution);
}

void AnalyticHelper::EquipEvent(Event_Type type, const std::string& equip) {
    // Carries the current page but is not reported to attribution.
    FireEvent(type, {{"eid", equip}}, true, false);
}

void AnalyticHelper::SetUserProperty(const std::string& uid) {
    mobile_analytics::report("sign_in", {{"uid", uid}});
}

void AnalyticHelper::SetUserLevel(int level) {
    mobile_analytics::report("user_level", {{"level", level}});
}

void AnalyticHelper::StartLevel(const std::string& level) {
    GameLog::Debug("level_start {}", level);
    mobile_analytics::report("start_level", {{"level", level}});
}

void AnalyticHelper::FailLevel(const std::string& level) {
    GameLog::Debug("level_failure_level {}", level);
    mobile_analytics::report("fail_level", {{"level", level}});
}

void AnalyticHelper::FinishLevel(const std::string& level) {
    GameLog::Debug("level_finish_level {}", level);
    mobile_analytics::report("finish_level", {{"level", level}});
}

void AnalyticHelper::Pay(double cash, int source, double coin) {
    mobile_analytics::report("pay", {{"cash", cash}, {"source", source}, {"coin", coin}});
}

void AnalyticHelper::Cost(const std::string& item, int amount, int price) {
    mobile_analytics::report("buy", {{"item", item}, {"amount", amount}, {"price", price}});
}

void AnalyticHelper::Use(const std::string& item, int amount, int price) {
    mobile_analytics::report("use", {{"item", item}, {"amount", amount}, {"price", price}});
}

void AnalyticHelper::Bonus(const std::string& item, int amount, int price, int source) {
    mobile_analytics::report("bonus", {{"item", item}, {"amount", amount}, {"price", price}, {"source", source}});
}

void AnalyticHelper::PageBegin(const std::string& pageName) {
    // Names the page as SetLocaltion does, but leaves the current page alone. PageEnd must get the
    // same name for the two reports to match.
    mobile_analytics::report("page_begin", {{"page", PageName(pageName)}});
}

void AnalyticHelper::PageEnd(const std::string& pageName) {
    mobile_analytics::report("page_end", {{"page", PageName(pageName)}});
}

}  // namespace game
