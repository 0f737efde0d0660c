/*
 * Turns members of the three enumerations into the texts that are sent. Each enumeration has a
 * table in the order of its members, and NameOf uses the member's number as the index. The order
 * of a table and its enumeration must therefore change together, and the checks at compile time
 * compare only their lengths.
 */
#include "game/services/analytics/EventNames.h"

#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/services/analytics/Event_Type.h"

namespace game {
namespace {

// clang-format off
constexpr const char* event_names[] = {
    "device_active", "game_start", "load_ta_success", "enter_game_success", "page_show", "button_click", "game_play",
    "game_finish", "click_revive", "click_revive_success", "song_load_request", "song_load_success", "song_load_fail",
    "show_idfa", "allow_result", "Roadlock", "BuildLv", "WeaponLv", "task_appear", "task_open", "task_complete",
    "task_fail", "pet_get", "pet_lv", "pet_home", "pet_fight", "level_in", "level_V", "level_F", "level_build",
    "shopman_value", "seel_scale", "submarine_go", "collection_progress", "Build_First", "Hire", "INTads_shouldshow",
    "ads_request", "ads_request_fail", "ads_request_success", "ads_show", "ads_success", "adv_pageshow", "adv_clik",
    "banner_click", "adi_isready", "level_next", "homefight_in", "homefight_V", "homefight_F", "wk_adv_seccess",
    "wk_island_new",
};
// Fails when a member is inserted without its name, or a name without its member. Two swapped
// names pass. A member added at the end must also be named here, since the count runs up to the
// member given.
static_assert(std::size(event_names) == static_cast<int>(Event_DataType::wk_island_new) + 1);

// The position decides: pay_type has the number 5, so its key is the sixth text.
constexpr const char* user_property_names[] = {
    "total_game_time", "total_game_play", "day_game_login", "total_star", "diamond", "pay_type", "total_adv_show",
    "total_adi_show", "total_pay_num", "total_song", "last_Song_id", "idfa_status", "vip_status",
};
static_assert(std::size(user_property_names) == static_cast<int>(UserProperty::vip_status) + 1);

// For the fan-out's events: gt_open has the number 12 and finds the thirteenth text.
constexpr const char* older_event_names[] = {
    "gt_ad_request", "gt_ad_send", "gt_ad_button_show", "gt_ad_button_click", "gt_ad_show", "gt_ad_show_end",
    "adv_button_click", "adv_show_success", "adi_show_success", "adi_shouldshow", "adi_adclick", "adv_adclick",
    "gt_open", "gt_button_play", "gt_button_adunlock", "gt_button_diamondunlock", "btn_main_shop",
    "btn_gameready_taptoplay", "gt_start_play", "gt_revive", "btn_revive_adrevive", "btn_revive_adrevive_success",
    "btn_revive_coinrevive", "btn_revive_coinrevive_success", "btn_rate", "btn_loginreward_receive", "star50",
    "btn_main_playmysong", "gt_guide", "btn_gameready_taptoplay_guide", "show_revive_guide", "gt_revive_guide",
    "show_settlement_guide", "get_open_2nd", "btn_xmas_quest", "btn_xmas_get", "btn_xmas_quit", "btn_xmas_next",
    "btn_xmas_quit2", "btn_adunlock", "btn_adunlock_showsuccess", "btn_diamondunlock", "btn_diamondunlock_success",
    "btn_tryon", "btn_equip", "btn_gameready_mianicon", "btn_gameready_clothe", "btn_gameready_weapon",
    "btn_gameready_board", "show_bonusweapon", "btn_bonusweapon_unlock", "btn_bonusweapon_close",
};
static_assert(std::size(older_event_names) == static_cast<int>(Event_Type::btn_bonusweapon_close) + 1);
// clang-format on

}  // namespace

std::string NameOf(Event_DataType type) {
    // The number is not checked, so only declared members may be passed.
    return event_names[static_cast<int>(type)];
}

std::string NameOf(UserProperty property) {
    return user_property_names[static_cast<int>(property)];
}

// Declared beside its enumeration and not in this file's own header; AnalyticHelper::FireEvent
// uses it to turn a member into a name.
std::string NameOf(Event_Type type) {
    return older_event_names[static_cast<int>(type)];
}

}  // namespace game
