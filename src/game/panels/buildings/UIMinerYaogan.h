/// The panel that holds the drill's joystick.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class MinerJoystick;

class UIMinerYaogan : public Panel<UIMinerYaogan> {
public:
    UIMinerYaogan();
    void Show() override;

    Ref<MinerJoystick> minerJoystick;
};

}  // namespace game
