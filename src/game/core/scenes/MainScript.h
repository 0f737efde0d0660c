/// The start-up: takes the app from its first scene to the point where a world can be built.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class BaseScene;

class MainScript : public MonoSingleton<MainScript> {
public:
    /// Starts the start-up; later calls do nothing.
    void Initialize();
    /// The tables are loaded, the save object exists and the services are on.
    bool Ready() const { return ready_; }
    /// Ends at once when the start-up is already over.
    Routine WaitForReady();

    /// Each scene's controller reports here when its set-up begins.
    void LevelLoadFinish(Ref<BaseScene> scene);
    void OnEnterLevel(Ref<BaseScene> scene) { mScene = std::move(scene); }

    /// The names of all tables, the cohorts' variants included.
    const std::vector<std::string>& AllTables();
    /// The bucket of a device with that many megabytes, from 1 to 6; 0 for a size that falls between two.
    static int calcMemorySize(int size);
    static bool IsNoFirstGame();

    /// Silences the game while an ad plays.
    void PauseOverride(bool pause);
    void OnPauseCallback(bool isPaused);

    std::string RemoteUrl;              ///< With "{0}" in place of a file's path; empty when there is no server.
    std::vector<std::string> ResGroup;  ///< The resource groups to check.
    int MaxTaskCount = 5;               ///< The most downloads at once.
    bool CheckUpdate = true;            ///< Whether the server may be asked for its lists.
    bool usePauseOverride = false;
    Ref<BaseScene> mScene;  ///< The scene entered last.

private:
    void on_create() override;

    Routine StartUpdateBackground();
    void UpdateFinish();
    Routine _Initialize();
    Routine InitAllConfig();
    Routine PreloadTables();
    void InitUIRoot();
    static void InitSocialSdk();
    static void InitEventAnalytics();
    static void AdaptToMemory();
    /// Game time stands still until the panel is closed.
    static void OpenCheatPanel();
    void update() override;
    Routine _LevelLoadFinish(Ref<BaseScene> scene);

    /// Runs a step that reads tables; false when it has failed the start-up.
    bool Attempt(const std::function<void()>& step);
    /// Ends the start-up with a message on the screen.
    void Fail(const std::string& reason);
    void LogTime(std::string_view step) const;

    double mBeginTime = 0;  ///< Real time at which the start-up began.
    bool mIsInit = false;
    bool ready_ = false;
    bool failed_ = false;
    std::vector<std::string> mAllTables;
};

}  // namespace game
