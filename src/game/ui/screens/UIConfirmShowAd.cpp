/*
 * Puts up an ad offer that counts down from three seconds and then plays the ad by itself. Show
 * loads the prefab, finds its parts and starts the countdown. The button and the end of the
 * countdown both go through PlayAd and then Hide, while declining goes through ClickClose and
 * plays nothing. Hide stops the countdown, whichever way the panel closes.
 */
#include "game/ui/screens/UIConfirmShowAd.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/core/GlobalFunc.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

void UIConfirmShowAd::Show() {
    if (_isShow) return;
    LoadPrefab("UI/UIConfirmShowAd", UILayer::Canvas2DTop);
    UIBase::Show();
    _formTranform->set_sibling_index(-1);

    m_showAdBtn = _mono->Find<Button>("查看按钮");
    m_titleTxt = _mono->Find<Text>("标题");
    m_infoTxt = _mono->Find<Text>("内容");
    m_showAdTxt = _mono->Find<Text>("展示");
    m_closeTxt = _mono->Find<Text>("不谢");
    m_TimingTxt = _mono->Find<Text>("倒计时");
    m_showAdBtn->clicked.connect(this, [this] { OnShowAdBtn(); });
    _mono->Find<Button>("关闭按钮")->clicked.connect(this, [this] { OnClickClose(); });

    // CountDown reads this as it starts, so the reset comes before the routine.
    m_currentTime = m_autoPlayVideoTime;
    m_timingCor = _mono->start_routine(CountDown());
    AnalyticDataHelper::Track("show_rwd_adi_pop");
    RefreshData();
}

void UIConfirmShowAd::Hide() {
    m_timingCor.stop();
    UIBaseDestory::Hide();
}

Routine UIConfirmShowAd::CountDown() {
    m_TimingTxt->set_text(float_text(m_currentTime));
    // Shows 3, then 2, 1 and 0 a second apart, so the ad is played as 0 appears.
    while (m_currentTime > 0) {
        co_await seconds(1);
        m_TimingTxt->set_text(float_text(--m_currentTime));
    }
    PlayAd();
    Hide();
}

void UIConfirmShowAd::PlayAd() {
    if (ConfirmAction) ConfirmAction();
    GlobalFunc::ShowInterRewardAd();
}

void UIConfirmShowAd::OnShowAdBtn() {
    PlayAd();
    Hide();
}

void UIConfirmShowAd::ClickClose() {
    // Emptied before it is called, so the action cannot run twice.
    if (const auto action = std::exchange(ClickCloseAction, nullptr)) action();
    AnalyticDataHelper::Track("rwd_adi_nothanks");
    Hide();
}

void UIConfirmShowAd::RefreshData() {
    m_titleTxt->set_text(UILocalization::Name("title_reward"));
    m_infoTxt->set_text(UILocalization::Name("text_reward"));
    m_showAdTxt->set_text(UILocalization::Name("show_time"));
    m_closeTxt->set_text(UILocalization::Name("no_thanks"));
}

}  // namespace game
