/*
 * Loads a block field beside the current scene and runs the player on it. The scene controller's
 * routine loads the field, makes it active, hides the loading screen and shows the HUD before the
 * base setup goes on. The manager component tints the sun, places the player in a routine started
 * on enable, passes each frame on to the player and deactivates the player's object when it is
 * destroyed itself.
 */
#include "game/mining/drill/StoneMinerScene.h"

#include "engine/assets/fields.h"
#include "engine/render/sun.h"
#include "engine/scene/frame.h"
#include "game/core/GlobalFunc.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "game/world/camera/CameraManager.h"

namespace game {

REGISTER_COMPONENT(StoneMinerScene);
REGISTER_COMPONENT(StoneMinerManger);

namespace {

constexpr char field_scene[] = "StoneMiner1";
constexpr float settle_seconds = 1;
constexpr Color sunlight{1, 244 / 255.0f, 214 / 255.0f};

}  // namespace

Routine StoneMinerScene::StartSetup() {
    co_await BuildLevel();
    co_await BaseScene::StartSetup();
}

Routine StoneMinerScene::BuildLevel() {
    InitData = {};
    const SceneLoad load = GlobalFunc::LoadScene(field_scene, LoadMode::additive);
    // The lambda refers to `load`, which stays valid over the wait because it lives in the
    // coroutine's frame. The scene is made active only after the load is done.
    co_await until([&] { return load.done(); });
    GlobalFunc::SetActiveScene(field_scene);
    UILoading::I().FadeHide();
    StoneMinerManger::UIShow();

    co_await seconds(settle_seconds);
    assets::release_unused();
}

void StoneMinerScene::on_destroy() {
    if (!is_shutting_down()) ObjPool::Instance().Destroy();
}

// The manager.

void StoneMinerManger::describe(Fields& fields) {
    fields.required("主角出生点", 主角出生点);
}

void StoneMinerManger::UIShow() {
    UIOre::I().Show(false);
}

void StoneMinerManger::OnDestory() {
    UIOre::I().Hide();
}

void StoneMinerManger::on_create() {
    Instance = this;
    find_object("Directional Light")->require<Sun>()->color = sunlight;
}

void StoneMinerManger::on_enable() {
    start_routine(InitPlayer());
}

void StoneMinerManger::on_start() {
    主角出生点.at(0)->set_active(false);
    CameraManager::Instance->SetPersonFollow(Player::Instance->modelObj);
    UIShow();
}

// The player is moved and flagged while inactive, switched on a frame later, and the pet follows
// after two more frames. `Player::Instance` is used unchecked, so the player must exist by then,
// and `at(0)` throws if no spawn point is set.
Routine StoneMinerManger::InitPlayer() {
    const Ref<Player> player = Player::Instance;
    player->gameObj->set_active(false);
    player->SetPos(主角出生点.at(0));
    player->isBattle = true;
    player->显示血条(false);
    co_await next_frame();

    player->gameObj->set_active(true);
    co_await next_frame();
    co_await next_frame();
    GameInTheOre::Instance->PetShow();
}

void StoneMinerManger::update() {
    if (Player::Instance) Player::Instance->Update();
}

void StoneMinerManger::on_destroy() {
    if (Player::Instance && Player::Instance->gameObj) Player::Instance->gameObj->set_active(false);
}

}  // namespace game
