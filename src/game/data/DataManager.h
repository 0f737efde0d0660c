/// The small saved values outside the account: language, first-run flags, ad counters and the cohort.
#pragma once

#include <memory>
#include <string>

#include "game/data/Account.h"

namespace game {

class DataManager {
public:
    /// Null until `InitAllData`.
    static inline std::unique_ptr<Account> mAccount;
    /// The start-up is to open the cheat panel and wait for it. The setting "debug" sets it.
    static inline bool isLoadingDebug = false;

    static void InitAllData();

    /// The cohort of this install, to compare with the names in `Const`.
    static std::string OtherChannel();
    /// The saved language, else the device's if we have it, else "English".
    static std::string Language();
    /// The device's country, or "Error".
    static std::string GetISOCountryCode();
    /// False for the whole first run of an install, true in every later one.
    static bool IsNoFirstGame();

    static bool IsFirstStart();
    static void SetIsFirstStart(bool value);
    static bool IsFirstUnloadRoad();  ///< No road has been bought yet.
    static void SetIsFirstUnloadRoad(bool value);
    static bool IsFirstInGameWnd();
    static void SetIsFirstInGameWnd(bool value);
    static float TotalPayNum() { return SavedFloat("TotalPayNum").Get(); }
    static void SetTotalPayNum(float value) { SavedFloat("TotalPayNum").Set(value); }
    static int LastPlaySongId() { return SavedInt("LastPlaySong").Get(); }
    static void SetLastPlaySongId(int value) { SavedInt("LastPlaySong").Set(value); }

    // Ads.
    /// The first interstitial is still to come.
    static bool IsFirstPlayInst() { return SavedFlag("Is_First_Play_Inst", true).Get(); }
    static void SetIsFirstPlayInst(bool value) { SavedFlag("Is_First_Play_Inst").Set(value); }
    /// 1 once the first interstitial has been reported.
    static int EventFirstShowAdiSuccess() { return SavedInt("EventFirstShowAdiSuccess").Get(); }
    static void SetEventFirstShowAdiSuccess(int value) { SavedInt("EventFirstShowAdiSuccess").Set(value); }
    /// 1 once the first rewarded ad has been reported.
    static int EventFirstShowAdvSuccess() { return SavedInt("FirstShowAdvSuccess").Get(); }
    static void SetEventFirstShowAdvSuccess(int value) { SavedInt("FirstShowAdvSuccess").Set(value); }
    static int InterAdOpenCount() { return SavedInt("InterAdOpenCount").Get(); }
    static void SetInterAdOpenCount(int value) { SavedInt("InterAdOpenCount").Set(value); }
    static int RewardAdOpenCount() { return SavedInt("RewardAdOpenCount").Get(); }
    static void SetRewardAdOpenCount(int value) { SavedInt("RewardAdOpenCount").Set(value); }
    static int IsVIP() { return SavedInt("IsVIP").Get(); }
    static void SetIsVIP(int value) { SavedInt("IsVIP").Set(value); }
    static int hasRemoveAds();  ///< Always 1 for a VIP.
    static void SetHasRemoveAds(int value);

private:
    static inline int mIsFirst = -1;  ///< The answer of `IsNoFirstGame` for this run; -1 until it is asked.
};

}  // namespace game
