/*
 * Shows the loading screen and starts `MainScript` at creation, then fills the bar and requests
 * the game scene once the start-up is ready.
 */
#include "game/core/scenes/HomeScene.h"

#include "engine/assets/fields.h"
#include "game/core/GlobalFunc.h"
#include "game/core/scenes/MainScript.h"
#include "game/ui/screens/UILoading.h"

namespace game {

REGISTER_COMPONENT(HomeScene);

void HomeScene::describe(Fields& fields) {
    fields.required("SDK", SDK);
    fields.required("DebugConsole", DebugConsole);
}

void HomeScene::Initialize() {
    // The start-up later reaches `SDK` through this reference.
    mInstance = this;
    MainScript::Instance().Initialize();
    UILoading::I().Show();
    DebugConsole->set_active(false);
}

Routine HomeScene::StartSetup() {
    co_await BaseScene::StartSetup();
    UILoading::I().SetProgress(1, this, [] { GlobalFunc::LoadScene("Game"); });
}

}  // namespace game
