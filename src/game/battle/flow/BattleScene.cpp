/*
 * Loads the chosen battle map beside the running scene, makes it the active one and only then
 * starts the battle. BuildLevel finishes before the base class does its own setup, so that setup
 * also waits for the settling pause. For a replay it drives the loading screen as well.
 */
#include "game/battle/flow/BattleScene.h"

#include "engine/scene/frame.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/panels/battle/UIBattle.h"
#include "game/panels/battle/UIBattleFail.h"
#include "game/ui/RTMono.h"
#include "game/ui/screens/UILoading.h"

namespace game {

REGISTER_COMPONENT(BattleScene);

namespace {

constexpr float map_loaded_progress = 0.95f;
constexpr float settle_seconds = 1;

}  // namespace

Routine BattleScene::StartSetup() {
    co_await BuildLevel();
    co_await BaseScene::StartSetup();
}

void BattleScene::on_destroy() {
    if (!is_shutting_down()) ObjPool::Instance().Destroy();
}

Routine BattleScene::BuildLevel() {
    // BattleTrip::LoadBattle stores the row before it loads this scene; a level without a row ends
    // here.
    if (!battleData) throw std::logic_error("no battle has been chosen");
    const bool is_replay = UIBattleFail::IsAdRewarded;  // The other ways in are hidden by the voyage's cover.
    if (is_replay) UILoading::I().Show();
    InitData = {};

    const SceneLoad map = GlobalFunc::LoadScene(battleData->levelName, LoadMode::additive);
    co_await until([&] { return map.done(); });
    if (is_replay) UILoading::I().SetProgress(map_loaded_progress);
    GlobalFunc::SetActiveScene(battleData->levelName);
    mono = find_object("配置")->require<RTMono>();
    if (is_replay) UILoading::I().SetProgress(1, no_owner, [] { UILoading::I().FadeHide(); });

    InputManager::Instance().isInputEnable = true;
    UIBattle::I().Show();
    // The controller belongs to the map, so its Instance can be used only once the load above is
    // done.
    BattleManger::Instance->UIShow();

    co_await seconds(settle_seconds);
    assets::release_unused();
}

}  // namespace game
