/// Covers the screen while the game waits for something, such as an ad.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIWaiting : public Panel<UIWaiting> {
public:
    UIWaiting();

    /// Unless it is hidden sooner, it runs `action` after that much game time and hides.
    void ShowForDelayHide(float time, std::function<void()> action);
    void Show() override;
    void Hide() override;
    /// Whether the time has run out.
    bool NeedClose() const { return needClose; }

private:
    Routine AutoClose(float time);

    bool needClose = false;
    std::function<void()> _overAction;
};

}  // namespace game
