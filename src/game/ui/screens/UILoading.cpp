/*
 * Takes the loading screen from an empty bar to a fade-out. Show switches the steering off, loads
 * one of two looks, notes the bar's full size and starts it moving; SetProgress then widens it,
 * and FadeHide or Hide ends the showing. Hide gives the steering back and clears the flags, so
 * FadeHide has to end there too.
 */
#include "game/ui/screens/UILoading.h"

#include "engine/animation/tween.h"
#include "engine/canvas/group.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"
#include "game/services/ads/AdsManager.h"

namespace game {
namespace {

constexpr float first_progress = 0.2f;
constexpr float full_bar_seconds = 1;
constexpr float fade_seconds = Const::UI_Fade_Time * 1.2f;

}  // namespace

UILoading::UILoading() {
    Vibration::Init();
    Vibration::enabled = SoundManager::Vibrate_Sound;
}

void UILoading::Show() {
    if (_isShow) return;
    InputManager::Instance().isInputEnable = false;
    LoadPrefab(isChangeWorld ? "UI/UIMainchangeWorld" : "UI/UIMain", UILayer::Canvas2DTop);
    进度 = _mono->Find<Rect>("进度");
    // Read before the width is set to zero, because SetProgress takes its shares of this full
    // width.
    pos = 进度->size();
    进度->set_size({0, pos.y});

    UIBase::Show();
    进度->object().set_active(true);
    _formTranform->set_sibling_index(-1);
    SetProgress(first_progress);
    if (!isChangeWorld) _mono->FindGameObject("切换渠道按钮")->set_active(false);
}

void UILoading::SetProgress(float progress, Owner owner, std::function<void()> actiton) {
    if (!_isShow) return;
    const Vec2 target(pos.x * progress, pos.y);
    // A whole bar takes one second, so going from 0.2 to 0.7 takes half of one. A target behind
    // the bar gives a negative time, which is cut to zero.
    const float duration = std::max(0.0f, (target.x - 进度->size().x) / pos.x) * full_bar_seconds;
    const Tween move = tween::property(进度, &Rect::size, &Rect::set_size, target, duration);
    if (actiton) move.then(std::move(owner), std::move(actiton));
}

void UILoading::FadeHide() {
    if (!_isShow || fading_) return;
    if (!_formTranform || !_formTranform->is_active()) return Hide();
    // Keeps a second call from starting another fade, with another banner and another Hide.
    fading_ = true;
    const Ref<Group> group = _formTranform->get_or_add<Group>();
    tween::fade(group, 0, fade_seconds).then(this, [this, group] {
        group->set_alpha(1);
        if (AdsManager::instance) AdsManager::instance->ShowBanner(ConstantData::bannerId());
        Hide();
    });
}

void UILoading::Hide() {
    InputManager::Instance().isInputEnable = true;
    isChangeWorld = false;
    fading_ = false;
    UIBaseDestory::Hide();
}

}  // namespace game
