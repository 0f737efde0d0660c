/// The full-screen loading screen with its progress bar. The player cannot steer while it is up.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UILoading : public Panel<UILoading, UIBaseDestory> {
public:
    static inline bool isChangeWorld = false;  ///< The next showing has the look of a change of world.

    UILoading();

    void Show() override;
    void Hide() override;
    /// Fades out, shows the banner and hides.
    void FadeHide();

    /// Moves the bar to a share from 0 to 1, and calls `actiton` when it gets there. Does nothing while hidden.
    void SetProgress(float progress, Owner owner = no_owner, std::function<void()> actiton = {});

private:
    Ref<Rect> 进度;  ///< The bar, whose width is the progress.
    Vec2 pos{0};     ///< Its full size.
    bool fading_ = false;
};

}  // namespace game
