/// The cheat window: the access code closes it, and "clear" wipes the save and quits.
#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class InputField;
}

namespace game {

class CheatWnd2 : public Window<CheatWnd2> {
public:
    static constexpr WindowPrefabAttribute prefab{"CheatWnd2"};

private:
    bool OnOpen() override;
    void CheatClick();

    Ref<InputField> mInputField;
};

}  // namespace game
