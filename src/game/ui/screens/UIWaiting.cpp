#include "game/ui/screens/UIWaiting.h"

#include "engine/scene/guard.h"

namespace game {

UIWaiting::UIWaiting() {
    LoadPrefab("UI/UIWaiting", UILayer::Canvas2DTop);
}

void UIWaiting::ShowForDelayHide(float time, std::function<void()> action) {
    Show();
    _overAction = std::move(action);
    _mono->start_routine(AutoClose(time));
}

void UIWaiting::Show() {
    needClose = false;
    UIBase::Show();
}

void UIWaiting::Hide() {
    _mono->stop_routines();
    UIBase::Hide();
}

Routine UIWaiting::AutoClose(float time) {
    co_await seconds(time);
    needClose = true;
    // Guarded, because an overlay that stayed up would block the game for good.
    if (const auto action = std::exchange(_overAction, nullptr)) guarded(this, action);
    Hide();
}

}  // namespace game
