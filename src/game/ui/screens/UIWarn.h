/// The banner that announces a fight.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIWarn : public Panel<UIWarn, UIBaseAni> {
public:
    UIWarn();

    /// With `sh`, the red alarm of a lair, which silences all warnings for a while; without, the blue first battle.
    void OnShow(bool sh);
    /// At once: the banner has no closing animation.
    void Hide() override { HideAction(); }

private:
    Ref<Text> title, title_txt;
    Ref<Image> bg, centre;
    bool my_bool = false;  ///< Warnings are being dropped.
};

}  // namespace game
