/*
 * Loads the steering overlay and, on hiding, also switches off its hand object.
 */
#include "game/world/guide/UINewhand.h"

namespace game {

UINewhand::UINewhand() {
    LoadPrefab("UI/UINewhand", UILayer::Canvas2DBase);
    xin = mono()->FindGameObject("自己");
}

void UINewhand::Hide() {
    UIBase::Hide();
    xin->set_active(false);
}

}  // namespace game
