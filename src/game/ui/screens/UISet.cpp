/*
 * Keeps three switches in step with the sound settings. The constructor loads the panel and binds
 * each switch, a group made of an off look, an on look and a button. A click plays the button
 * sound and runs a Flip method, which stores the opposite setting, applies it and has the matching
 * On method redraw the switch from the stored value. Show and Hide also take the steering away and
 * give it back.
 */
#include "game/ui/screens/UISet.h"

#include "engine/canvas/button.h"
#include "engine/scene/messages.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"

namespace game {

UISet::UISet() {
    LoadPrefab("UI/UISet", UILayer::Canvas2DBase);
    BindButton("退出", [this] { Hide(); });
    Music = BindSwitch("背景", &UISet::FlipMusic);
    Effect = BindSwitch("音效", &UISet::FlipEffect);
    Vibrate = BindSwitch("震动", &UISet::FlipVibrate);
    OnMusic();
    OnEffect();
    OnVibrate();
}

UISet::Switch UISet::BindSwitch(std::string_view name, void (UISet::*flip)()) {
    const std::vector<Ref<Object>> parts = _mono->FindGameObjectArray(name);
    // The checked access to the last part comes first, so a group of fewer than three objects
    // fails here and not in the unchecked reads below.
    parts.at(2)->require<Button>()->clicked.connect(this, [this, flip] {
        GlobalFunc::PlayBtnSound();
        (this->*flip)();
    });
    return {.off_look = parts[0], .on_look = parts[1]};
}

void UISet::Show() {
    UIBase::Show();
    InputManager::Instance().isInputEnable = false;
}

void UISet::Hide() {
    UIBase::Hide();
    InputManager::Instance().isInputEnable = true;
}

void UISet::FlipMusic() {
    SoundManager::SetMusic_Sound(!SoundManager::Music_Sound());
    if (SoundManager::Music_Sound()) {
        messages::send("Music_Sound");  // The scene knows its own track.
    } else {
        SoundManager::Instance().StopMusic();
    }
    OnMusic();
}

void UISet::FlipEffect() {
    SoundManager::SetEffect_Sound(!SoundManager::Effect_Sound());
    messages::send("Effect_Sound");
    OnEffect();
}

void UISet::FlipVibrate() {
    SoundManager::SetVibrate_Sound(!SoundManager::Vibrate_Sound());
    Vibration::enabled = SoundManager::Vibrate_Sound;
    OnVibrate();
}

void UISet::OnMusic() {
    Music.Show(SoundManager::Music_Sound());
}

void UISet::OnEffect() {
    Effect.Show(SoundManager::Effect_Sound());
}

void UISet::OnVibrate() {
    Vibrate.Show(SoundManager::Vibrate_Sound());
}

void UISet::Switch::Show(bool on) const {
    off_look->set_active(!on);
    on_look->set_active(on);
}

}  // namespace game
