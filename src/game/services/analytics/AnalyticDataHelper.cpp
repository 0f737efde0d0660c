/// The event catalogue. The reports about the app's own life are in AnalyticDataHelperLife.cpp.
#include "game/services/analytics/AnalyticDataHelper.h"

#include "game/data/World.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "game/services/analytics/EventNames.h"
#include "platform/services/analytics.h"

namespace game {
namespace {

using Type = Event_DataType;
namespace event_analytics = platform::services::event_analytics;

// Sends to event analytics alone and does not look at `OpenTrack`; a caller that should respect
// the switch must test it first.
void TrackAlways(const std::string& name, const EventProperties& properties) {
    event_analytics::track(name, {properties.begin(), properties.end()});
}

// The usual way out for the catalogue: adds the world and the house level, then goes through
// `Set_CommonType`, and so obeys `OpenTrack` and reaches both services.
void Report(Type type, EventProperties properties) {
    AnalyticDataHelper::Set_CommonType(type, AnalyticDataHelper::WithProgress(std::move(properties)));
}

/// A building's events have its island between the world and the house level.
void ReportBuilding(Type type, EventProperties properties, int island_id) {
    properties.add("worldId", World::Index());
    properties.add("island_id", island_id);
    properties.add("homelv", MainCityDataManager::MainCityData_LV());
    // Does not go through `Report`, because the world and house level are already in place.
    AnalyticDataHelper::Set_CommonType(type, properties);
}

// Both enums go out as their numbers, so renumbering them would change the meaning of the data.
// The extras come next and the progress last: `Setadv_pageshow` sends `ads_type`, `ads_position`,
// `island_id`, `worldId`, `homelv`.
void ReportAd(Type type, AdsType ads_type, AdsEvent ads_id, const EventProperties& more = {}) {
    EventProperties properties = {{"ads_type", static_cast<int>(ads_type)}, {"ads_position", static_cast<int>(ads_id)}};
    for (const auto& [key, value] : more) properties.add(key, value);
    Report(type, std::move(properties));
}

}  // namespace

EventProperties AdAnalticData::GetPostData(const std::string& errorCode) const {
    EventProperties data = {{"page", page}, {"event_situation", event_situation}, {"ads_type", ads_type}};
    // The key is left out when there is no error, so its presence alone marks a failure.
    if (!errorCode.empty()) data.add("fail_reason", errorCode);
    return data;
}

// Works on its own copy and returns it; the caller's properties stay as they were. The values are
// set by key, so a `worldId` already there gives way to the current one.
EventProperties AnalyticDataHelper::WithProgress(EventProperties properties) {
    properties["worldId"] = World::Index();
    properties["homelv"] = MainCityDataManager::MainCityData_LV();
    return properties;
}

void AnalyticDataHelper::Set_CommonType(Type type, const EventProperties& properties) {
    Set_CommonType(NameOf(type), properties);
}

void AnalyticDataHelper::Set_CommonType(const std::string& name, const EventProperties& properties) {
    // The one test of `OpenTrack` for everything sent by type, `Report` and its callers included.
    // Past it, the same event goes to event analytics and to `AnalyticHelper`.
    if (!OpenTrack) return;
    TrackAlways(name, properties);
    AnalyticHelper::FireEvent(name, properties, true, true);
}

// Reaches event analytics only. Use `Set_CommonType` for an event that `AnalyticHelper` must get
// too.
void AnalyticDataHelper::Track(const std::string& eventName, const EventProperties& properties) {
    if (!OpenTrack) return;
    log::info("Track {}", eventName);
    TrackAlways(eventName, properties);
}

void AnalyticDataHelper::Set_Ads(AdsEvent adsEvent, const EventProperties& properties) {
    // The placement itself names the event here, whereas `ReportAd` sends it as the number
    // `ads_position`. No progress is added.
    if (OpenTrack) TrackAlways(NameOf(adsEvent), properties);
}

void AnalyticDataHelper::SetEnterGameSuccess(const std::string& pageName) {
    // `exchange` returns the old value, so the first call goes on and later ones stop. `OpenTrack`
    // is tested first: while tracking is off the flag stays unset, and the event can still be sent
    // once it is on.
    if (!OpenTrack || std::exchange(IsEnterGameSuccess, true)) return;
    Set_CommonType(Type::enter_game_success, {{"page", pageName}});
}

void AnalyticDataHelper::SetRoadlock(const std::string& road) {
    Report(Type::Roadlock, {{"rode_id", road}, {"time", PlayedMinutes()}});
}

void AnalyticDataHelper::SetBuild_First(AnalyticBuildID building_id, int island_id) {
    // The island goes separately, so that `ReportBuilding` can put it in its place among the
    // properties.
    ReportBuilding(Type::Build_First, {{"building_id", static_cast<int>(building_id)}, {"time", PlayedMinutes()}},
                   island_id);
}

void AnalyticDataHelper::SetBuildLv(AnalyticBuildID building_id, int lv, int island_id) {
    ReportBuilding(Type::BuildLv,
                   {{"building_id", static_cast<int>(building_id)}, {"lv", lv}, {"time", PlayedMinutes()}}, island_id);
}

void AnalyticDataHelper::SetWeaponLv(AnalyticWeaponID weapon_id, int lv) {
    // Level 1 sends nothing: a weapon raised from 1 to 2 has its first event with `lv` 2.
    if (lv != 1) Report(Type::WeaponLv, {{"weapon_id", static_cast<int>(weapon_id)}, {"lv", lv}});
}

void AnalyticDataHelper::Setshopman_value(int id) {
    Report(Type::shopman_value, {{"shop_scale", id}});
}

void AnalyticDataHelper::Setseel_scale(int id) {
    // Uses the same key, `shop_scale`, as `Setshopman_value`; only the event type tells the two
    // apart.
    Report(Type::seel_scale, {{"shop_scale", id}});
}

void AnalyticDataHelper::SetSubmarine_go(int id, const std::string& str) {
    Report(Type::submarine_go, {{"submarine_num", id}, {"submarine_type", str}});
}

void AnalyticDataHelper::Setcollection_progress(const std::string& id, const std::string& co_num,
                                                const std::string& str) {
    // `collector_num` goes out as text, while `submarine_num` above is a number. A query on these
    // events has to allow for that.
    Report(Type::collection_progress, {{"collector_type", id}, {"collector_num", co_num}, {"collect_item", str}});
}

void AnalyticDataHelper::SetMysterious(const std::string& task_id) {
    Report(Type::task_appear, {{"task_id", task_id}});
}

void AnalyticDataHelper::SetMysteriousOpen() {
    // The property is a fixed text and no task id is sent, so this event alone does not tell which
    // task was opened.
    Report(Type::task_open, {{"task_open", "task_open"}});
}

void AnalyticDataHelper::SetMysteriouscomplete(const std::string& task_id, std::int64_t time) {
    // The time is passed on as given, so the caller settles its unit.
    Report(Type::task_complete, {{"task_id", task_id}, {"task_time", time}});
}

void AnalyticDataHelper::SetMysteriouslose(const std::string& task_id, int task_reason) {
    Report(Type::task_fail, {{"task_id", task_id}, {"task_reason", task_reason}});
}

void AnalyticDataHelper::SetMysteriouspet_get(const std::string& pet_get) {
    Report(Type::pet_get, {{"pet_id", pet_get}});
}

void AnalyticDataHelper::SetMysteriouspet_getlv(const std::string& pet_get, const std::string& pet_lv) {
    Report(Type::pet_lv, {{"pet_id", pet_get}, {"pet_lv", pet_lv}});
}

void AnalyticDataHelper::Setpet_home(const std::string& pet_get) {
    Report(Type::pet_home, {{"pet_id", pet_get}});
}

void AnalyticDataHelper::Setpet_fight(const std::string& pet_get) {
    // An empty id sends no event, so callers need no check of their own.
    if (!pet_get.empty()) Report(Type::pet_fight, {{"pet_id", pet_get}});
}

void AnalyticDataHelper::Setlevel_in(int id, int position) {
    Report(Type::level_in, {{"level_id", id}, {"level_position", position}});
}

void AnalyticDataHelper::Set_level_next(int level_id, int level_V_position) {
    Report(Type::level_next, {{"level_id", level_id}, {"level_V_position", level_V_position}});
}

void AnalyticDataHelper::Setlevel_V(int id, float level_time) {
    Report(Type::level_V, {{"level_id", id}, {"level_time", level_time}});
}

void AnalyticDataHelper::Setlevel_F(int id, int level_fail_reason) {
    Report(Type::level_F, {{"level_id", id}, {"level_fail_reason", level_fail_reason}});
}

void AnalyticDataHelper::Setlevel_build(int id, int position) {
    // The position goes out as `building_id`, not as `level_position` as in `Setlevel_in`.
    Report(Type::level_build, {{"level_id", id}, {"building_id", position}});
}

void AnalyticDataHelper::Setadv_pageshow(AdsType ads_type, AdsEvent ads_id, int island_id) {
    ReportAd(Type::adv_pageshow, ads_type, ads_id, {{"island_id", island_id}});
}

void AnalyticDataHelper::Setadv_clik(AdsType ads_type, AdsEvent ads_id) {
    ReportAd(Type::adv_clik, ads_type, ads_id);
}

void AnalyticDataHelper::SetINTads_shouldshow(AdsEvent ads) {
    // Built by hand rather than by `ReportAd`: it carries neither `ads_type` nor `homelv`, so it
    // cannot be split by house level like the other ad events.
    Set_CommonType(Type::INTads_shouldshow, {{"ads_position", static_cast<int>(ads)}, {"worldId", World::Index()}});
}

void AnalyticDataHelper::SetAdi_isReady(int val) {
    Report(Type::adi_isready, {{"value", val}});
}

void AnalyticDataHelper::Set_ads_request(AdsType ads_type, AdsEvent ads_id) {
    // The request, its failure and its success share the same ad fields, so they can be compared
    // by type and placement.
    ReportAd(Type::ads_request, ads_type, ads_id);
}

void AnalyticDataHelper::Setads_request_fail(AdsType ads_type, AdsEvent ads_id, const std::string& fail_reason) {
    // `fail_reason` is sent here even when it is empty, unlike in `GetPostData`.
    ReportAd(Type::ads_request_fail, ads_type, ads_id, {{"fail_reason", fail_reason}});
}

void AnalyticDataHelper::Setads_request_success(AdsType ads_type, AdsEvent ads_id) {
    ReportAd(Type::ads_request_success, ads_type, ads_id);
}

void AnalyticDataHelper::Setads_show(AdsType ads_type, AdsEvent ads_id) {
    ReportAd(Type::ads_show, ads_type, ads_id);
}

void AnalyticDataHelper::Setads_success(AdsType ads_type, AdsEvent ads_id) {
    ReportAd(Type::ads_success, ads_type, ads_id);
}

void AnalyticDataHelper::Setbanner_click(int, int, int) {
    // Sends the bare event name, and to event analytics only; `OpenTrack` has to be tested here
    // because `TrackAlways` does not.
    if (OpenTrack) TrackAlways(NameOf(Type::banner_click), {});
}

void AnalyticDataHelper::TapToPlay(const EventProperties& properties) {
    // From here to the end the events go out even when `OpenTrack` is off. They carry just the
    // caller's properties and do not reach `AnalyticHelper`.
    TrackAlways("game_play", properties);
}

void AnalyticDataHelper::GameFinish(const EventProperties& properties) {
    TrackAlways("game_finish", properties);
}

void AnalyticDataHelper::ClickRevive(const EventProperties& properties) {
    TrackAlways("click_revive", properties);
}

void AnalyticDataHelper::ClickReviveSuccess(const EventProperties& properties) {
    TrackAlways("click_revive_success", properties);
}

void AnalyticDataHelper::AdsShow(const EventProperties& properties) {
    // Unlike `Setads_show`, adds no ad type, placement or progress; the caller must supply
    // whatever the event needs.
    TrackAlways("ads_show", properties);
}

void AnalyticDataHelper::AdsShowSucceed(const EventProperties& properties) {
    // Named to pair with `ads_show` above. Since neither depends on `OpenTrack`, shows and
    // successes can be set against each other.
    TrackAlways("ads_show_success", properties);
}

}  // namespace game
