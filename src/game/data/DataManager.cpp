/*
 * Answers questions about this install from saved values and device facts, with a default where
 * either has nothing to offer. Most setters write straight to the preference store, so their
 * getters see the change at once. IsNoFirstGame differs: it keeps its first answer in memory for
 * the rest of the run.
 */
#include "game/data/DataManager.h"

#include <algorithm>

#include "game/core/time/DateTime.h"
#include "game/data/ChannelDataManager.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/device.h"

namespace game {
namespace {

const SavedInt first_start("is_first_start", 1);
const SavedInt first_road("IsFirstUnloadRoad", 1);
const SavedInt first_window("is_first_InGameWnd", 1);
const SavedInt ads_removed("hasRemoveAds");

}  // namespace

void DataManager::InitAllData() {
    // The account is assigned before Init runs, so code reached from Init can already use
    // mAccount.
    mAccount = std::make_unique<Account>();
    mAccount->Init();
}

std::string DataManager::OtherChannel() {
    return ChannelDataManager::Instance().GetChannel();
}

std::string DataManager::Language() {
    if (std::string chosen = SavedText("Language").Get(); !chosen.empty()) return chosen;
    const std::string& system = platform::device::facts().language;
    // The device's "Chinese" is renamed before the search, because the result must match an entry
    // of supportedList.
    const std::string name = system == "Chinese" ? "ChineseSimplified" : system;
    const auto& supported = LanguagesManager::Instance().supportedList;
    return std::ranges::find(supported, name) != std::ranges::end(supported) ? name : "English";
}

std::string DataManager::GetISOCountryCode() {
    const std::string& country = platform::device::facts().country;
    return country.empty() ? "Error" : country;
}

bool DataManager::IsNoFirstGame() {
    if (mIsFirst == -1) {
        const SavedInt last_day_played("is_first_game");
        // The old value must be read before today's is written, or the first run would count as a
        // later one. A day of the year is at least 1, so any earlier run leaves a positive number.
        mIsFirst = last_day_played.Get() > 0;
        last_day_played.Set(DateTime::Now().DayOfYear());
    }
    return mIsFirst == 1;
}

bool DataManager::IsFirstStart() {
    return first_start.Get() > 0;
}

void DataManager::SetIsFirstStart(bool value) {
    first_start.Set(value);
}

bool DataManager::IsFirstUnloadRoad() {
    return first_road.Get() > 0;
}

void DataManager::SetIsFirstUnloadRoad(bool value) {
    first_road.Set(value);
}

bool DataManager::IsFirstInGameWnd() {
    return first_window.Get() > 0;
}

void DataManager::SetIsFirstInGameWnd(bool value) {
    first_window.Set(value);
}

int DataManager::hasRemoveAds() {
    // VIP status overrides the saved flag without changing it, so the flag counts again once IsVIP
    // is no longer 1.
    return IsVIP() == 1 ? 1 : ads_removed.Get();
}

void DataManager::SetHasRemoveAds(int value) {
    ads_removed.Set(value);
}

}  // namespace game
