/// The world chooser, opened from the HUD's map button. The player cannot steer while it is open.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIWorld : public Panel<UIWorld, UIBaseAniDestory> {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace game
