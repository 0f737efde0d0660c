/// The panel that tells the player that he was beaten at home.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIBattleHomeFail : public Panel<UIBattleHomeFail> {
public:
    UIBattleHomeFail();

    using Panel::Show;
    /// Its button hides it and then runs `action`, which has no owner and tests its own handles.
    void Show(std::function<void()> action);
};

}  // namespace game
