/// Offers an ad after a rewarded one failed to come, and plays it after a countdown unless the player declines.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIConfirmShowAd : public Panel<UIConfirmShowAd, UIBaseDestory> {
public:
    void Show() override;
    void Hide() override;

    void PlayAd();
    void OnShowAdBtn();
    void ClickClose();
    void OnClickClose() { ClickClose(); }
    void RefreshData();

    std::function<void()> ClickCloseAction;  ///< Run once, when the player declines.
    std::function<void()> ConfirmAction;     ///< Run before each ad.

private:
    Routine CountDown();

    static constexpr float m_autoPlayVideoTime = 3;  ///< Seconds.

    float m_currentTime = 0;
    RoutineHandle m_timingCor;
    Ref<Button> m_showAdBtn;
    Ref<Text> m_titleTxt, m_infoTxt, m_showAdTxt, m_closeTxt, m_TimingTxt;
};

}  // namespace game
