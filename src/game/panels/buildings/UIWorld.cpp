#include "game/panels/buildings/UIWorld.h"

#include "engine/canvas/button.h"
#include "game/core/input/InputManager.h"

namespace game {

void UIWorld::Show() {
    LoadPrefab("UI/UIWorld", UILayer::Canvas2DBase);
    InputManager::Instance().isInputEnable = false;
    BindButton("退出", [this] { Hide(); });
    UIBaseAniDestory::Show();
}

void UIWorld::Hide() {
    UIBaseAniDestory::Hide();
    InputManager::Instance().isInputEnable = true;
}

}  // namespace game
