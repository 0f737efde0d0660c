/// The reporter's own life: its switch, the start-up reports, the user's profile and the play time.
#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/services/DateText.h"
#include "game/services/SavedDouble.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/services/analytics/EventNames.h"
#include "game/services/device/DeviceTypeChecker.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace game {
namespace {

using namespace platform::services;
namespace settings = platform::settings;

// The default for the stored switch when nothing has been saved, so that a new install can be told
// apart from one whose tracking was turned off with 0.
constexpr int switch_absent = -1;

const SavedInt stored_switch("Analytic_Data_Helper", switch_absent);
const SavedInt total_opens("total_game_play");
const SavedDouble total_seconds("total_game_time", "total_game_time");
const SavedText first_play_time("FirstPlayTime");

}  // namespace

REGISTER_COMPONENT(AnalyticDataHelper);

void AnalyticDataHelper::describe(Fields& fields) {
    fields("DefaultOpen", DefaultOpen);
}

int AnalyticDataHelper::IsOpenState() {
    return stored_switch.Get();
}

void AnalyticDataHelper::SetIsOpenState(int state) {
    stored_switch.Set(state);
}

// Only the stored switch changes here; OpenTrack keeps the value that on_create gave it. An empty
// address or a failed request leaves the earlier choice as it was.
Routine AnalyticDataHelper::FetchRemoteSetting() {
    const std::string url = settings::get_string("analytics_switch_url");
    if (url.empty()) co_return;
    constexpr std::uint64_t most_switch_bytes = 64 << 10;  // "0" or "1".
    const platform::http::Request request(url, {.max_body_bytes = most_switch_bytes});
    co_await until([&] { return request.done(); });
    if (!request.succeeded()) co_return;
    log::info("Remote analytics switch: {}", request.body());
    // The comparison is exact: the body "0" stores 0, and any other body stores 1.
    SetIsOpenState(request.body() == "0" ? 0 : 1);
}

void AnalyticDataHelper::on_create() {
    instance = this;
    // DefaultOpen matters only while the switch is absent. From then on a 0 or 1 is stored, and a
    // different default no longer reaches that install.
    if (IsOpenState() == switch_absent) SetIsOpenState(DefaultOpen ? 1 : 0);
    OpenTrack = IsOpen();
    event_analytics::set_tracking(OpenTrack);
    event_analytics::calibrate_time(settings::get_string("time_server"));
}

void AnalyticDataHelper::on_start() {
    log::info("AnalyticDataHelper Start");
    // With tracking off, IsGameStart also stays false.
    if (!OpenTrack) return;
    TimeGameStart = platform::clock::steady_now();
    IsGameStart = true;
    event_analytics::set_app_id(settings::get_string("event_analytics_app_id"));
    log::info("Device id {}, distinct id {}", event_analytics::device_id(), event_analytics::distinct_id());
    // The shared properties are set before the first event of the start goes out, so that the
    // events below can carry them.
    InitGenerateProperty();
    FirstDeviceActiveTrack();
    SetFirstRegistTime();
    SetLastGameStartTime();
    SetInstallChannel();
    SendAttributionStart();
    SetGameStart();
    TrackAppOpen();
    event_analytics::enable_automatic_events();
    ReportPlayTimes();  // A start has always counted as two opens.
}

void AnalyticDataHelper::on_pause(bool paused) {
    if (paused) {
        // The stretch in front is recorded before the pause is counted. From the first pause on,
        // pauseTimes is above 0, which is how TrackAppOpen tells a return from a fresh start.
        RecordGameTime();
        ++pauseTimes;
    } else {
        // A new stretch begins at the return, so the time away is left out of the next record.
        TimeGameStart = platform::clock::steady_now();
        TrackAppOpen();
    }
}

void AnalyticDataHelper::on_quit() {
    // A window may be closed hours after it was left, and those are no play time.
    if (is_paused()) TimeGameStart = platform::clock::steady_now();
    // If the app is paused at 100 s and closed at 7300 s, the pause has already recorded the time
    // up to 100. The restart above makes this stretch about 0 instead of 7200 s.
    RecordGameTime();
}

void AnalyticDataHelper::on_destroy() {
    // A newer component may have taken over the instance, and the shared flags then belong to it.
    if (instance != this) return;
    OpenTrack = IsGameStart = IsEnterGameSuccess = false;
    pauseTimes = 0;
}

void AnalyticDataHelper::InitGenerateProperty() {
    const auto& device = platform::device::facts();
    // The values are read at this call, so "homelv" is the level at start. The open and end events
    // pass a fresh one of their own.
    event_analytics::set_super_properties({
        {"is_phone", DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone ? "Phone" : "Pad"},
        {"brand", device.model},
        {"app_vision", platform::device::app_version()},
        {"ram", device.memory_mb},
        {"ab_test", DataManager::OtherChannel()},
        {"is_firstStart", DataManager::IsFirstStart()},
        {"#country", "test_country"},
        {"worldId", World::Index()},
        {"homelv", MainCityDataManager::MainCityData_LV()},
    });
}

void AnalyticDataHelper::FirstDeviceActiveTrack() {
    if (!DataManager::IsNoFirstGame()) event_analytics::track_first(NameOf(Event_DataType::device_active));
}

void AnalyticDataHelper::SetFirstRegistTime() {
    constexpr int placeholder_year = 2000;
    const auto stored = DateText::Parse(first_play_time.Get());
    // A text that does not parse, or one with the placeholder year, counts as unknown, and the
    // present time is sent in its place. The stored text itself is not changed.
    const bool known = stored && stored->Date().year != placeholder_year;
    UserSetOnce({{"first_install_time", DateText::DayAndTime(known ? *stored : DateTime::Now())}});
}

void AnalyticDataHelper::SetLastGameStartTime() {
    const DateTime now = DateTime::Now();
    // Ten-thousandths of the second, below 10000 and padded to four digits: 7.0625 s gives 625,
    // written as "0625". Date and fraction come from the same reading of the clock, so they cannot
    // disagree.
    const int fraction = static_cast<int>((now.seconds - std::floor(now.seconds)) * 10000);
    // With fullwidth colons, as the dashboards have it.
    const std::string text = replace_all(fmt::format("{}:{:04}", DateText::DayAndTime(now), fraction), ":", "：");
    UserSet({{"last_game_start_time", text}});
}

void AnalyticDataHelper::SetInstallChannel() {
    UserSetOnce({{"channel", DataManager::OtherChannel()}, {"worldId", World::Index()}});
}

void AnalyticDataHelper::SendAttributionStart() {
    // Both ids are handed over before the service starts, so that its first report can be tied to
    // the same user in the event service.
    attribution::set_additional_data(
        {{"ta_distinct_id", event_analytics::distinct_id()}, {"ta_account_id", event_analytics::device_id()}});
    attribution::start();
    attribution::track("af_install");
}

void AnalyticDataHelper::SetGameStart() {
    Track(NameOf(Event_DataType::game_start), {{"is_first", DataManager::IsFirstStart()}});
}

void AnalyticDataHelper::TrackAppOpen() {
    event_analytics::track("vexel_open", {{"vexel_resume_from_background", pauseTimes > 0},
                                          {"homelv", MainCityDataManager::MainCityData_LV()}});
    ReportPlayTimes();
}

void AnalyticDataHelper::ReportPlayTimes() {
    // Returns from a pause get here without passing the check in on_start, so the switch is tested
    // again before the saved count changes.
    if (!OpenTrack) return;
    total_opens.Set(total_opens.Get() + 1);
    SetUserProperty(UserProperty::total_game_play, total_opens.Get());
}

void AnalyticDataHelper::RecordGameTime() {
    // Before on_start has run, TimeGameStart is still 0, and the whole reading of the steady clock
    // would count as play time.
    if (!OpenTrack || !IsGameStart) return;
    // By the steady clock: a wall clock set back or forward while playing changes no play time.
    const double now = platform::clock::steady_now();
    // Taking the old start and setting the new one together means no second is counted twice.
    // Start at 100 and pause at 160 gives 60; return at 500 and quit at 530 gives 30 more.
    const double played = now - std::exchange(TimeGameStart, now);
    SetAddTotalGameTime(played);
    ThisOpenGameTime(played);
}

// A total that a clock set back drove below 0 before play times were steady counts as none.
double AnalyticDataHelper::TotalPlayedSeconds() {
    return std::max(total_seconds.Get(), 0.0);
}

void AnalyticDataHelper::SetAddTotalGameTime(double seconds) {
    // The total is in seconds. A stored total below 0 enters the sum as 0, so -20 and a stretch of
    // 60 save 60.
    const double total = TotalPlayedSeconds() + seconds;
    total_seconds.Set(total);
    SetUserProperty(UserProperty::total_game_time, total);
}

// Reports one stretch in front, not the whole run: a run with two pauses sends an end event at
// each pause and another on quitting.
void AnalyticDataHelper::ThisOpenGameTime(double seconds) {
    event_analytics::track("vexel_end",
                           {{"vexel_duration", seconds}, {"homelv", MainCityDataManager::MainCityData_LV()}});
}

double AnalyticDataHelper::PlayedMinutes() {
    // Whole minutes, rounded down: 150 s gives 2. The narrowing to float comes first, so a total a
    // hair below a full minute, such as 179.999999 s, becomes 3.
    return std::floor(static_cast<float>(TotalPlayedSeconds() / 60.0));
}

void AnalyticDataHelper::UserSet(const EventProperties& properties) {
    // The profile setters of this file pass through here or through UserSetOnce, so these two
    // checks are what keeps the profile silent while tracking is off.
    if (OpenTrack) event_analytics::user_set({properties.begin(), properties.end()});
}

void AnalyticDataHelper::UserSetOnce(const EventProperties& properties) {
    if (OpenTrack) event_analytics::user_set_once({properties.begin(), properties.end()});
}

void AnalyticDataHelper::SetUserProperty(UserProperty type, Property data) {
    UserSet({{NameOf(type), std::move(data)}});
}

void AnalyticDataHelper::SetUserPayStateData(bool vip_week) {
    constexpr int weekly_vip = 100;
    // The property is sent as a list with one number, {100} or {0}, not as a plain number.
    SetUserProperty(UserProperty::pay_type, std::vector<int>{vip_week ? weekly_vip : 0});
}

}  // namespace game
