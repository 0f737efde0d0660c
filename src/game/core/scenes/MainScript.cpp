/*
 * Drives the start-up as a chain of routines: `Initialize` starts the resource update,
 * `UpdateFinish` moves on after a fixed head start, and `_Initialize` loads the tables, the save
 * data and the services before it sets `ready_`. Scenes wait on that flag through `WaitForReady`
 * and then report back through `LevelLoadFinish`. A step that fails goes through `Fail`, which
 * sets `failed_`; the routines check it after each risky step and stop, so `ready_` stays false.
 */
#include "game/core/scenes/MainScript.h"

#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/TextAssetManager.h"
#include "game/core/resources/UpdateHelper.h"
#include "game/core/scenes/HomeScene.h"
#include "game/data/DataManager.h"
#include "game/data/table/TableManager.h"
#include "game/panels/debug/UIJinshouzhi.h"
#include "game/services/SocialSdk.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr float update_head_start_seconds = 1;
constexpr float enter_level_delay_seconds = 0.5f;

// The loading bar after each step.
constexpr float progress_update_begun = 0.3f, progress_tables_begun = 0.5f, progress_tables_loaded = 0.7f;

// `AllTables` copies these names in this order, so an index that the preload reports for its list
// also picks the right name here.
constexpr const char* table_names[] = {"Channel",
                                       "map",
                                       "maincity",
                                       "Mining",
                                       "miningMachine",
                                       "weapon",
                                       "actor",
                                       "model",
                                       "Shop",
                                       "shoprefuse",
                                       "Shopspeak",
                                       "monster",
                                       "battle",
                                       "monster_level",
                                       "armor_level",
                                       "armor",
                                       "weapon_level_1",
                                       "camera_level",
                                       "RareRock",
                                       "GiantRock",
                                       "Languages",
                                       "Barracks",
                                       "Buildings",
                                       "dogface",
                                       "dogface_level",
                                       "Global",
                                       "miner",
                                       "monster_land",
                                       "newmines",
                                       "pet",
                                       "PropsToDrop",
                                       "Tower",
                                       "Buildings_channel",
                                       "maincity_channel",
                                       "PropsToDrop_channel",
                                       "miningMachine_channel",
                                       "Global_channel",
                                       "Global_channel1",
                                       "Global_channel3",
                                       "world",
                                       "armor_level_island",
                                       "armor_island",
                                       "weapon_businessman",
                                       "weapon_level_1_channel",
                                       "monster_land_channel",
                                       "newmines_channel",
                                       "submarine",
                                       "collector",
                                       "stone_level",
                                       "battle_channel",
                                       "mysterious",
                                       "armor_level_channel",
                                       "map_channel",
                                       "Mining_channel",
                                       "actor_channel",
                                       "world_channel",
                                       "Global_channel2",
                                       "Buildings_channel1",
                                       "map_channel1"};

/// The setting is either the whole pattern, or the address of the storage bucket alone.
std::string RemoteUrlPattern() {
    // A setting "X/" loses its slash and becomes "X/o/Public%2F{0}?alt=media", where "%2F" is an
    // encoded slash. An empty setting stays empty, which later keeps `StartUpdateBackground` from
    // asking a server.
    std::string url = platform::settings::get_string("remote_url");
    if (url.empty() || contains(url, "{0}")) return url;
    if (url.ends_with('/')) url.pop_back();
    return url + "/o/Public%2F{0}?alt=media";
}

}  // namespace

REGISTER_COMPONENT(MainScript);

void MainScript::on_create() {
    RemoteUrl = RemoteUrlPattern();
    ResGroup = {Const::RES_GROUP(), Const::RES_GROUP1};
    // The routines of the start-up run on this object, and later scenes still wait on it and
    // report to it, so it has to outlive the first scene.
    object().keep_across_scenes();
}

void MainScript::Initialize() {
    // The exchange tests and sets the flag in one step, so a home scene that is created again does
    // not start a second chain.
    if (std::exchange(mIsInit, true)) return;
    mBeginTime = real_time();
    // The flag stays set during the start-up; `_Initialize` takes it back at the end and opens the
    // cheat panel in its place.
    if (platform::settings::get_bool("debug")) DataManager::isLoadingDebug = true;
    LanguagesManager::Instance().InitLanguage();
    start_routine(StartUpdateBackground());
}

// Looks at the flag once a frame. After a failed start-up the flag never turns true, so the
// waiting scene stays where it is, behind the error message.
Routine MainScript::WaitForReady() {
    while (!Instance().Ready()) co_await next_frame();
}

Routine MainScript::StartUpdateBackground() {
    co_await next_frame();
    LogTime("MainScript BeginUpdate");
    // The update begins in either case; this only decides whether it may ask the server. Any one
    // of the three conditions being false is enough to rule that out.
    const bool ask_server = CheckUpdate && !RemoteUrl.empty() && GlobalFunc::InternetReachability();
    UpdateHelper::Instance().BeginUpdate(RemoteUrl, ResGroup, MaxTaskCount, ask_server);
    UILoading::I().SetProgress(progress_update_begun);
    // Nothing waits for the update itself: a slow server must not hold up the game.
    co_await seconds(update_head_start_seconds);
    UpdateFinish();
}

void MainScript::UpdateFinish() {
    LogTime("MainScript UpdateFinish");
    start_routine(_Initialize());
}

Routine MainScript::_Initialize() {
    co_await InitAllConfig();
    // The end of `InitAllConfig` does not mean success, because a `co_return` there leaves only
    // that routine. `failed_` is tested first so that the save data is not set up on tables that
    // did not load.
    if (failed_ || !Attempt(DataManager::InitAllData)) co_return;
    InitUIRoot();
    co_await next_frame();
    InitSocialSdk();
    InitEventAnalytics();
    // Set after the services, since `Ready` promises that they are on. No wait follows in this
    // routine, so scenes that poll once a frame go on only after the lines below have run.
    ready_ = true;
    AdaptToMemory();
    // Clears the flag whether or not it was set, so that it marks only the start-up itself.
    if (std::exchange(DataManager::isLoadingDebug, false)) OpenCheatPanel();
}

void MainScript::OpenCheatPanel() {
    UIJinshouzhi::I().Show();
    Const::SetIsGamePlaying(false);
}

void MainScript::update() {
    // Some cheats need a world, which the start-up does not have yet.
    if (ready_ && platform::input::key_pressed(platform::input::Key::tab) && platform::settings::get_bool("debug")) {
        OpenCheatPanel();
    }
}

Routine MainScript::InitAllConfig() {
    UILoading::I().SetProgress(progress_tables_begun);
    // Gives the screen a frame to show the new progress before the loading work begins.
    co_await next_frame();
    co_await PreloadTables();
    // `LoadAll` comes after the preload has brought in the texts of all tables. With a table
    // missing, `failed_` is already set and it is not tried.
    if (failed_ || !Attempt(ITableManager::LoadAll)) co_return;
    co_await next_frame();
    UILoading::I().SetProgress(progress_tables_loaded);
    LogTime("Finish Init All Config");
}

Routine MainScript::PreloadTables() {
    struct Tally {
        std::vector<std::string> missing;
        std::size_t unanswered;
    };
    // Shared with the callback, because this routine can end early when `Preload` throws, while
    // callbacks already handed out may still be called and need a live tally.
    const auto tally = std::make_shared<Tally>();
    *tally = {AllTables(), AllTables().size()};
    // Must be called exactly once for each name, found or not. With three tables and the answers
    // 0, -1 and 2, `unanswered` falls to 0 while `missing` keeps just the second name.
    const auto count = [tally](int index) {
        --tally->unanswered;
        // A negative index means that a table was not found but does not say which; its name is
        // known by staying in `missing`.
        if (index < 0) return;
        std::erase(tally->missing, table_names[index]);
        GameLog::Debug("Preload Config Files Count {}", tally->missing.size());
    };
    if (!Attempt([&] { TextAssetManager::Instance().Preload(AllTables(), count); })) co_return;
    // Waits at least one frame, even when every table was answered during the call to `Preload`.
    do {
        co_await next_frame();
    } while (tally->unanswered > 0);
    // Reported only after all answers are in, so that the message names every missing table at
    // once.
    if (!tally->missing.empty()) Fail("Missing table: " + join(tally->missing, ", "));
}

const std::vector<std::string>& MainScript::AllTables() {
    // Filled on the first call; later calls return the same list, so callers may keep the
    // reference as long as this object lives.
    if (mAllTables.empty()) {
        GameLog::Debug("Preload Tables Files {}", assets::try_text("LocalData/Tables").value_or(""));
        mAllTables.assign(std::begin(table_names), std::end(table_names));
    }
    return mAllTables;
}

void MainScript::InitUIRoot() {
    // Goes through the home scene's controller, so this step must run while that scene still
    // exists.
    HomeScene::Instance()->SDK->set_active(true);
    LogTime("Finish Init UIRoot");
}

void MainScript::InitSocialSdk() {
    // The call is made for its effect alone; the instance it returns is not used here.
    SocialSdk::Instance();
}

void MainScript::InitEventAnalytics() {
    // Without an object of that name the step is skipped, and the start-up goes on without
    // switching analytics on.
    if (const auto manager = find_object("SDKManager")) manager->at("EventAnalytics")->set_active(true);
}

int MainScript::calcMemorySize(int size) {
    // The gaps are as the reports have always had them.
    constexpr std::pair<int, int> buckets[] = {{1, 1699},    {1702, 2699}, {2702, 3199},
                                               {3202, 4699}, {4702, 5199}, {5201, std::numeric_limits<int>::max()}};
    for (int index = 0; index < std::ssize(buckets); ++index) {
        // Both ends belong to the bucket: 2048 lies within 1702 to 2699 and gives 2, while 2700
        // lies between two buckets and falls through to 0, as do sizes below 1.
        if (size >= buckets[index].first && size <= buckets[index].second) return index + 1;
    }
    return 0;
}

void MainScript::AdaptToMemory() {
    const int bucket = calcMemorySize(platform::device::facts().memory_mb);
    // Buckets 0 to 2 get quality level 0 and bucket 3 gets level 1; from bucket 4 on the level
    // stays as it was.
    if (bucket <= 3) set_quality_level(bucket == 3 ? 1 : 0);
    // The number before the "g" is the bucket, not the gigabytes: a device with 8000 MB is in
    // bucket 6 and is reported as "6g".
    AnalyticHelper::FireEvent("RAM", {{"Type", fmt::format("{}g", bucket)}}, true, true);
}

void MainScript::LevelLoadFinish(Ref<BaseScene> scene) {
    // Runs on this object rather than on the scene, and returns to the caller before the delay has
    // passed.
    start_routine(_LevelLoadFinish(std::move(scene)));
}

Routine MainScript::_LevelLoadFinish(Ref<BaseScene> scene) {
    co_await seconds(enter_level_delay_seconds);
    // A single wait, not a loop. `BaseScene` reports only after `WaitForReady`, so on that path
    // the flag is already true.
    if (!ready_) co_await end_of_frame();
    OnEnterLevel(scene);
}

bool MainScript::IsNoFirstGame() {
    return DataManager::IsNoFirstGame();
}

void MainScript::PauseOverride(bool pause) {
    GameLog::Debug(pause ? "(Pause Override) Pause game while ad is shown."
                         : "(Pause Override) Resume game after ad is closed.");
    // Only the sound changes here; no clock is stopped. Resuming sets full volume, whatever it was
    // before the pause.
    audio::set_master_volume(pause ? 0 : 1);
}

void MainScript::OnPauseCallback(bool isPaused) {
    if (!usePauseOverride) return;
    log::info("App was {}.", isPaused ? "paused" : "resumed");
    PauseOverride(isPaused);
}

bool MainScript::Attempt(const std::function<void()>& step) {
    // Catches only what is thrown during the call itself; an error raised later, in a callback
    // that the step has left behind, does not come through here.
    try {
        step();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    // Reflects the whole start-up, not just this step: after an earlier failure the result is
    // false even if the step succeeds.
    return !failed_;
}

void MainScript::Fail(const std::string& reason) {
    // Nothing resets this flag, so a failure is final. `Fail` itself returns normally, and the
    // calling routine has to stop on its own.
    failed_ = true;
    log::error("The game cannot start. {}", reason);
    instantiate("UI/StartupError")->at("Card/Reason")->require<Text>()->set_text(reason);
}

void MainScript::LogTime(std::string_view step) const {
    GameLog::Debug("{} {}ms", step, round_to_int((real_time() - mBeginTime) * 1000));
}

}  // namespace game
