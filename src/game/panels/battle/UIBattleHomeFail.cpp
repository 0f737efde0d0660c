/*
 * Shows the panel for a lost battle; its button hides the panel before running the caller's
 * action, which may be empty.
 */
#include "game/panels/battle/UIBattleHomeFail.h"

namespace game {

void UIBattleHomeFail::Show(std::function<void()> action) {
    LoadPrefab("UI/UIBattleHomeFail", UILayer::Canvas2DMain);
    BindButton("重开", [this, action = std::move(action)] {
        Hide();
        if (action) action();
    });
    UIBaseDestory::Show();
}

}  // namespace game
