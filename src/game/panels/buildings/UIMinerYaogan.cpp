#include "game/panels/buildings/UIMinerYaogan.h"

#include "game/mining/drill/MinerJoystick.h"

namespace game {

UIMinerYaogan::UIMinerYaogan() {
    LoadPrefab("UI/UIMinerYaogan", UILayer::Canvas2DBase);
    minerJoystick = mono()->Find<MinerJoystick>("父节点");
}

void UIMinerYaogan::Show() {
    UIBase::Show();
    Root()->set_sibling_index(0);  // It fills the screen, so every other button must lie above it.
    mono()->FindGameObject("外圆")->set_active(false);
}

}  // namespace game
