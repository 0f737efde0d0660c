/*
 * Forwards requests from feature code to the engine, the platform layer and the game's managers,
 * adding small rules of its own on the way. A rewarded ad goes to AdsManager, or straight to
 * OnAdDidCallback under the remove-ads cheat. The app-open ad wait shares one timer event, which
 * later puts the default wait back. The song id and the line breaker work on the raw bytes of a
 * text, so multi-byte characters matter to both.
 */
#include "game/core/GlobalFunc.h"

#include "engine/assets/assets.h"
#include "engine/scene/messages.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/core/sound/SoundAssetManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Timer.h"
#include "game/data/ChannelDataManager.h"
#include "game/data/DataManager.h"
#include "game/panels/debug/GoldFingerManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/services/activity.h"
#include "platform/settings.h"

namespace game {
namespace {

// ShowInterRewardAd passes this without autoBack, so it stays in force until the wait is next set.
constexpr int open_ad_wait_after_ad_seconds = 60;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", stored as C3 A9,
// C3 masks to C0 and begins a character, while A9 masks to 80 and does not.
bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

void GlobalFunc::LoadScene(const std::string& name) {
    if (name == "Game") assets::release_unused();
    scenes::load(name);
}

SceneLoad GlobalFunc::LoadScene(const std::string& name, LoadMode mode) {
    return scenes::load(name, mode);
}

void GlobalFunc::SetActiveScene(std::string_view name) {
    scenes::set_active(name);
}

SceneLoad GlobalFunc::UnloadScene(const std::string& scene) {
    return scenes::unload(scene);
}

void GlobalFunc::PlayBtnSound() {
    SoundManager::Instance().PlaySoundTime("按钮点击", true);
}

void GlobalFunc::PlayBtnSound1() {
    SoundManager::Instance().PlaySoundTime("血量恢复", false);
}

void GlobalFunc::PlayBtnSound2() {
    SoundManager::Instance().PlaySoundTime("建筑升级", false);
}

void GlobalFunc::PlayBtnSound3() {
    SoundManager::Instance().PlaySoundTime("地震", false);
}

void GlobalFunc::TryMusicDIY(const std::string& path, std::function<void()> onFailed) {
    // The music starts from the success callback, so nothing plays before the file is loaded.
    SoundAssetManager::Instance().PreLoadDIY(
        path, [] { SoundManager::Instance().PlayMusicDIY(true, 0); }, std::move(onFailed));
}

int GlobalFunc::GetDIYSongId(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same in every run.
    // The bytes are read as unsigned: a signed char from 0x80 up would be sign-extended and change
    // the hash.
    for (unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    const auto id = static_cast<int>(hash);
    // Folds 5 to -5 and leaves -5 alone. Folding towards the negative side cannot overflow,
    // whereas the lowest int has no positive counterpart.
    return id < 0 ? id : -id;
}

void GlobalFunc::ShowRewardAd(AdsEvent type, std::function<void(const std::string&)> failCallback,
                              Ref<IAdRewarded> source, bool wait) {
    // On this path neither failCallback nor wait is used, and NONE will do because OnAdDidCallback
    // ignores the type.
    if (GoldFingerManager::Instance().removeAD()) return OnAdDidCallback(AdsEvent::NONE, source);
    log::info("AdManager ShowRewardAd ");
    AdsManager::instance->TryShowRewardAds(type, std::move(failCallback), std::move(source), wait);
}

void GlobalFunc::OnAdDidCallback(AdsEvent, const Ref<IAdRewarded>& source) {
    if (AdsManager::instance && AdsManager::instance->isAdvOn) return;
    if (source) source->OnAdRewarded();
}

void GlobalFunc::ShowInterRewardAd() {
    SetOpenAdWaitTime(open_ad_wait_after_ad_seconds, false);
    AnalyticDataHelper::Track("rwd_adi_request");
    platform::services::activity::show_rewarded_interstitial();
}

void GlobalFunc::SetOpenAdWaitTime(int seconds, bool autoBack) {
    GameLog::Debug("[SetOpenAdWaitTime]{}", seconds);
    platform::services::activity::set_open_ad_wait(seconds);
    if (!autoBack) return;
    // One reset may be pending at a time. Without the cancel, an older timer could end the new
    // wait early.
    Timer::Cancel(setOpenAdWaitTimeTimeEvent);
    // With 30 seconds the wait is 30 now and the default once 30 seconds have passed. Passing
    // false here stops the reset from scheduling another one.
    setOpenAdWaitTimeTimeEvent = Timer::After(static_cast<float>(seconds), no_owner,
                                              [] { SetOpenAdWaitTime(ConstantData::DefalutOpenAdWaitTime, false); });
}

std::string GlobalFunc::GetTabeleForChannel(const std::string& mapText) {
    return ChannelDataManager::Instance().Redirect(mapText);
}

void GlobalFunc::SendMessage(Ref<Tracked> sender, std::string_view, std::string_view type, std::any data) {
    messages::send(type, std::move(data), std::move(sender));
}

bool GlobalFunc::InternetReachability() {
    return platform::device::facts().online;
}

bool GlobalFunc::IsWifi() {
    // The platform knows no mobile data: any connection is a local network.
    return InternetReachability();
}

std::string GlobalFunc::GetCountryCode() {
    std::string code = DataManager::GetISOCountryCode();
    log::info("country code:{}", code);
    return code;
}

std::string GlobalFunc::GetPersisentPath() {
    return platform::http::file_url(platform::files::data_folder());
}

void GlobalFunc::Privacy() {
    const std::string url = platform::settings::get_string("privacy_url");
    if (!url.empty()) platform::device::open_url(url);
}

std::string GlobalFunc::GetNstring(std::string_view str, int count) {
    std::string broken;
    int in_line = 0;
    for (char byte : str) {
        // The order of the test matters: bytes inside a character skip the increment, so they
        // neither count nor get split off. With count 3, "abcdefg" finds in_line at 3 on reaching
        // "d" and becomes "abc", "def", "g".
        if (BeginsCharacter(byte) && in_line++ == count) {
            broken += '\n';
            // The character that caused the break is already the first of the new line.
            in_line = 1;
        }
        broken += byte;
    }
    return broken;
}

}  // namespace game
