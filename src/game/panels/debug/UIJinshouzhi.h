/// The cheat panel.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIJinshouzhi : public Panel<UIJinshouzhi> {
public:
    UIJinshouzhi();
};

}  // namespace game
