/// The analytics reporter: the catalogue of the game's events, and the reports about start-up and play time.
/// Dashboards read every name and key here, odd spellings included. With tracking off, nothing is reported.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/prelude.h"
#include "game/services/ads/AdsEvent.h"
#include "game/services/analytics/EventProperties.h"

namespace game {

/// A member's name is the event's name.
enum class Event_DataType {
    device_active,
    game_start,
    load_ta_success,
    enter_game_success,
    page_show,
    button_click,
    game_play,
    game_finish,
    click_revive,
    click_revive_success,
    song_load_request,
    song_load_success,
    song_load_fail,
    show_idfa,
    allow_result,
    Roadlock,
    BuildLv,
    WeaponLv,
    task_appear,
    task_open,
    task_complete,
    task_fail,
    pet_get,
    pet_lv,
    pet_home,
    pet_fight,
    level_in,
    level_V,
    level_F,
    level_build,
    shopman_value,
    seel_scale,
    submarine_go,
    collection_progress,
    Build_First,
    Hire,
    INTads_shouldshow,
    ads_request,
    ads_request_fail,
    ads_request_success,
    ads_show,
    ads_success,
    adv_pageshow,
    adv_clik,
    banner_click,
    adi_isready,
    level_next,
    homefight_in,
    homefight_V,
    homefight_F,
    wk_adv_seccess,
    wk_island_new,
};

enum class AnalyticBuildID {
    主屋 = 1,  ///< Main house.
    商店,      ///< Shop.
    挖矿机,    ///< Mining machine.
    老矿场,    ///< Old mine.
    武器店,    ///< Weapon shop.
    兵营,      ///< Barracks.
    治疗商人,  ///< Healer.
    塔楼,      ///< Tower.
    神秘商人,  ///< Mysterious merchant.
    宠物房,    ///< Pet house.
    新矿场,    ///< New mine.
    船,        ///< Boat.
    潜水艇,    ///< Submarine.
};

enum class AnalyticWeaponID {
    武器 = 1,  ///< Weapon.
    防具,      ///< Armour.
    新增装备,  ///< Island armour.
};

/// A member's name is the property's key.
enum class UserProperty {
    total_game_time,
    total_game_play,
    day_game_login,
    total_star,
    diamond,
    pay_type,
    total_adv_show,
    total_adi_show,
    total_pay_num,
    total_song,
    last_Song_id,
    idfa_status,
    vip_status,
};

/// Where and why an ad was asked for, as event properties.
struct AdAnalticData {
    std::string page;
    int event_situation = 0;
    int ads_type = 0;

    EventProperties GetPostData(const std::string& errorCode = {}) const;
};

class AnalyticDataHelper : public Component {
public:
    static inline Ref<AnalyticDataHelper> instance;
    static inline bool OpenTrack = false;  ///< Tracking is on. Decided once, when the component is created.

    // Events that the caller makes up.

    /// `properties` followed by "worldId" and "homelv", which nearly every event ends with.
    static EventProperties WithProgress(EventProperties properties = {});
    /// To the event service and the fan-out.
    static void Set_CommonType(Event_DataType type, const EventProperties& properties);
    static void Set_CommonType(const std::string& name, const EventProperties& properties);
    /// To the event service alone.
    static void Track(const std::string& eventName, const EventProperties& properties = {});
    static void Set_Ads(AdsEvent adsEvent, const EventProperties& properties);

    // The home world.

    static void SetEnterGameSuccess(const std::string& pageName);  ///< Once in a run.
    static void SetRoadlock(const std::string& road);
    static void SetBuild_First(AnalyticBuildID building_id, int island_id);
    static void SetBuildLv(AnalyticBuildID building_id, int lv, int island_id);
    static void SetWeaponLv(AnalyticWeaponID weapon_id, int lv);  ///< Not for level 1.
    static void Setshopman_value(int id);
    static void Setseel_scale(int id);
    static void SetSubmarine_go(int id, const std::string& str);
    static void Setcollection_progress(const std::string& id, const std::string& co_num, const std::string& str);

    // The visitor's tasks, and pets.

    static void SetMysterious(const std::string& task_id);
    static void SetMysteriousOpen();
    static void SetMysteriouscomplete(const std::string& task_id, std::int64_t time);
    static void SetMysteriouslose(const std::string& task_id, int task_reason);
    static void SetMysteriouspet_get(const std::string& pet_get);
    static void SetMysteriouspet_getlv(const std::string& pet_get, const std::string& pet_lv);
    static void Setpet_home(const std::string& pet_get);
    static void Setpet_fight(const std::string& pet_get);  ///< Not without a pet.

    // Battles.

    static void Setlevel_in(int id, int position);  ///< From 1 the boat, 2 a sign, 3 a revival.
    static void Set_level_next(int level_id, int level_V_position);
    static void Setlevel_V(int id, float level_time);
    static void Setlevel_F(int id, int level_fail_reason);  ///< 1 lost, 2 quit, 3 paused.
    static void Setlevel_build(int id, int position);       ///< 6 barracks, 8 tower.

    // Ads.

    static void Setadv_pageshow(AdsType ads_type, AdsEvent ads_id, int island_id = 0);
    static void Setadv_clik(AdsType ads_type, AdsEvent ads_id);
    static void SetINTads_shouldshow(AdsEvent ads);
    static void SetAdi_isReady(int val);
    static void Set_ads_request(AdsType ads_type, AdsEvent ads_id);
    static void Setads_request_fail(AdsType ads_type, AdsEvent ads_id, const std::string& fail_reason);
    static void Setads_request_success(AdsType ads_type, AdsEvent ads_id);
    static void Setads_show(AdsType ads_type, AdsEvent ads_id);
    static void Setads_success(AdsType ads_type, AdsEvent ads_id);
    void Setbanner_click(int ads_type, int ads_id, int id);

    // Older events, for the event service alone.

    static void TapToPlay(const EventProperties& properties);
    static void GameFinish(const EventProperties& properties);
    static void ClickRevive(const EventProperties& properties);
    static void ClickReviveSuccess(const EventProperties& properties);
    static void AdsShow(const EventProperties& properties);
    static void AdsShowSucceed(const EventProperties& properties);

    // The user's profile.

    static void UserSet(const EventProperties& properties);
    static void UserSetOnce(const EventProperties& properties);
    static void SetUserProperty(UserProperty type, platform::services::Property data);
    static void SetUserPayStateData(bool vip_week);

    // The stored switch: -1 while absent, 1 for on. A change counts from the next start.

    static int IsOpenState();
    static void SetIsOpenState(int state);
    static bool IsOpen() { return IsOpenState() == 1; }
    /// Takes the stored switch from the server that the settings name.
    static Routine FetchRemoteSetting();

    void describe(Fields& fields) override;

private:
    void on_create() override;
    void on_start() override;
    void on_pause(bool paused) override;
    void on_quit() override;
    void on_destroy() override;

    static void InitGenerateProperty();
    static void FirstDeviceActiveTrack();
    static void SetFirstRegistTime();
    static void SetLastGameStartTime();
    static void SetInstallChannel();
    static void SendAttributionStart();
    static void SetGameStart();
    static void TrackAppOpen();
    static void ReportPlayTimes();
    static void RecordGameTime();
    static double TotalPlayedSeconds();  ///< The saved total of play time.
    static void SetAddTotalGameTime(double seconds);
    static void ThisOpenGameTime(double seconds);
    static double PlayedMinutes();

    bool DefaultOpen = true;  ///< The switch of a new install.

    static inline bool IsEnterGameSuccess = false;
    static inline bool IsGameStart = false;
    static inline double TimeGameStart = 0;  ///< When the play time that is not yet counted began, by the steady clock.
    static inline int pauseTimes = 0;
};

}  // namespace game
