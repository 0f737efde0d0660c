/*
 * Takes a scene controller from creation to set-up: `on_create` publishes it and runs `Initialize`
 * at once, while `on_start` launches a routine that holds `StartSetup` back until `MainScript` is
 * ready.
 */
#include "game/core/scenes/BaseScene.h"

#include "game/core/scenes/MainScript.h"
#include "game/core/time/DateTime.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(BaseScene);

Asset<Template> BaseScene::FindPrefab(std::string_view path) {
    if (CurrentScene) {
        const auto& preloaded = CurrentScene->InitData.prefabDic;
        // An entry counts as found even if its template is null; the store is then not asked.
        if (const auto found = preloaded.find(path); found != preloaded.end()) return found->second;
    }
    return assets::try_load<Template>(path);
}

void BaseScene::SetScreenOrientation() {
    platform::device::allow_only_portrait();
}

void BaseScene::on_create() {
    CurrentScene = this;
    Initialize();
}

void BaseScene::on_start() {
    start_routine(SetUpWhenReady());
}

Routine BaseScene::SetUpWhenReady() {
    co_await MainScript::Instance().WaitForReady();
    const DateTime began = DateTime::Now();
    co_await StartSetup();
    log::info("(Level) SetupLevel {}ms", round_to_int((DateTime::Now() - began) * 1000));
}

Routine BaseScene::StartSetup() {
    MainScript::Instance().LevelLoadFinish(this);
    co_return;
}

}  // namespace game
