/// Constants and switches that many features share.
#pragma once

#include <string>

namespace game {

struct Const {
    static constexpr int Vibrate_Time_Fierce = 45;  ///< The strong vibration, in milliseconds.
    static constexpr float UI_Fade_Time = 1;        ///< Fade of the loading screen and the masks, in seconds.
    static constexpr bool isNewTest = true;         ///< Walk-in zones, health bars and spawn timers are on.
    static constexpr bool isNewtest123 = false;     ///< The alternative handling of a hurt player.
    static inline bool IsOpenInitCamera = true;     ///< The home camera's opening move has yet to play in this run.

    /// Whether game time runs at its normal speed. Switching it off stops timers, timed waits, tweens and physics.
    static bool isGamePlaying();
    static void SetIsGamePlaying(bool playing);

    // Cohorts, to compare with `DataManager::OtherChannel()`.
    static constexpr char buildold[] = "buildold_1.2.6";
    static constexpr char maincitynew[] = "maincitynew_1.2.6";
    static constexpr char adimax[] = "2.0.7default";
    static constexpr char theim[] = "2.0.6theim";  ///< Weapon factors add instead of multiplying.
    static constexpr char noadi[] = "2.0.6noadi";  ///< No interstitial ads.
    static constexpr char prop[] = "2.0.7prop";    ///< Another roll of props.
    static constexpr char adi[] = "2.0.7adi";      ///< Interstitials from the upgrade panels.
    static constexpr char home[] = "2.0.9home";
    static constexpr char adi214[] = "2.1.4adi";           ///< A second interstitial unit for the backstop.
    static constexpr char submarine[] = "2.0.9submarine";  ///< Plays the "_channel" scenes.
    static constexpr char earthquake[] = "1.2.10earthquake";

    static constexpr char ResTables[] = "tables";  ///< The folder of the localization table.
    static constexpr char RES_GROUP1[] = "music";  ///< The resource group of sounds.
    static std::string RES_VER();                  ///< "-1.0.0"
    static std::string RES_GROUP();                ///< The resource group of this version of the game: "game-1.0.0".
    static std::string FILE_VERSION();             ///< The version index: "allver-1.0.0.ver.txt".
};

struct ConstantData {
    static constexpr int DefalutOpenAdWaitTime = 0;  ///< Seconds for which the app-open ad is normally held back.
    static std::string bannerId();                   ///< The banner's ad unit, from the settings.
};

struct AssetBundleConfig {
    static constexpr char AssetBundlesFolderName[] = "AssetBundles";
    static constexpr char AssetsFolderName[] = "AssetsPackage";
};

}  // namespace game
