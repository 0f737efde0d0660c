/// Helpers that every feature uses: scene loads, button sounds, the cohort's tables and the pay-out of rewarded ads.
#pragma once

#include <any>
#include <functional>

#include "engine/scene/scene.h"
#include "game/core/prelude.h"

namespace game {

class IAdRewarded;
class TimeEvent;
enum class AdsEvent;

class GlobalFunc {
public:
    // Scenes.

    /// Replaces the loaded scenes at the end of the step.
    static void LoadScene(const std::string& name);
    /// Poll the result's `done()`.
    static SceneLoad LoadScene(const std::string& name, LoadMode mode);
    static void SetActiveScene(std::string_view name);
    static SceneLoad UnloadScene(const std::string& scene);

    // Sounds.

    static void PlayBtnSound();   ///< A button's click; a second one within 0.1 s is dropped.
    static void PlayBtnSound1();  ///< Health restored, also the sound of a purchase.
    static void PlayBtnSound2();  ///< A building upgraded.
    static void PlayBtnSound3();  ///< An earthquake.
    /// Loads a music file of the player's own and loops it.
    static void TryMusicDIY(const std::string& path, std::function<void()> onFailed);
    /// The id of such a file: negative, unlike those of shipped songs.
    static int GetDIYSongId(std::string_view name);

    // Ads.

    /// Shows a rewarded ad to `source`, or pays at once under the remove-ads cheat.
    static void ShowRewardAd(AdsEvent type, std::function<void(const std::string&)> failCallback,
                             Ref<IAdRewarded> source, bool wait);
    /// Pays the reward, unless `source` is gone or the ad layer's cheat has paid already.
    static void OnAdDidCallback(AdsEvent type, const Ref<IAdRewarded>& source);
    /// Asks the host activity for its own rewarded interstitial.
    static void ShowInterRewardAd();
    /// Holds app-open ads back; with `autoBack`, only until that much game time has passed.
    static void SetOpenAdWaitTime(int seconds, bool autoBack);

    static inline std::function<void()> ShowIntersAdCallback;  ///< Run, when set, as a full-screen ad closes.
    static inline bool IsShowIntersAd = false;                 ///< An interstitial is on the screen.

    // The rest.

    /// The table that the player's cohort reads in place of `mapText`.
    static std::string GetTabeleForChannel(const std::string& mapText);
    /// Delivers at once. Nobody listens by filter, so every listener of `type` hears it.
    static void SendMessage(Ref<Tracked> sender, std::string_view fitler, std::string_view type, std::any data);

    /// Runs `onLoad` at once: the template of the window `T` is loaded when it first opens.
    template <class T>
    static void PreloadWnd(const std::function<void()>& onLoad) {
        if (onLoad) onLoad();
    }

    static bool InternetReachability();
    static bool IsWifi();
    static std::string GetCountryCode();
    /// The data folder as a URL.
    static std::string GetPersisentPath();
    /// Both open the privacy policy in the browser, when the settings name one.
    static void Privacy();
    static void TermOfService() { Privacy(); }

    /// Breaks a text into lines of `count` characters.
    static std::string GetNstring(std::string_view str, int count);

private:
    static inline std::shared_ptr<TimeEvent> setOpenAdWaitTimeTimeEvent;
};

}  // namespace game
