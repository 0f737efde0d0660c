/// Explains the quake wave, and launches it when it is closed.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UITidalWave : public Panel<UITidalWave, UIBaseAni> {
public:
    UITidalWave();

    void Show() override;
    void Hide() override;
    /// Closes the panel and launches the wave, once for each showing.
    void Hideti();

private:
    bool 点击 = false;  ///< A button has been used since it was shown.
};

}  // namespace game
