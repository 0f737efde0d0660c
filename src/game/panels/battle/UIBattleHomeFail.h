/// The panel that tells the player that he was beaten at home.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIBattleHomeFail : public Panel<UIBattleHomeFail, UIBaseDestory> {
public:
    void Show() override { Show(nullptr); }
    /// Its button hides it and then runs `action`, which has no owner and tests its own handles.
    void Show(std::function<void()> action);
};

}  // namespace game
