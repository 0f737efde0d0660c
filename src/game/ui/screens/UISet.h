/// The settings: switches for music, effects and vibration. The player cannot steer while they are open.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UISet : public Panel<UISet> {
public:
    UISet();

    void Show() override;
    void Hide() override;

private:
    struct Switch {
        Ref<Object> off_look, on_look;

        void Show(bool on) const;
    };

    Switch BindSwitch(std::string_view name, void (UISet::*flip)());
    void FlipMusic();
    void FlipEffect();
    void FlipVibrate();

    // Each shows its switch as the setting stands.
    void OnMusic();
    void OnEffect();
    void OnVibrate();

    Switch Music, Effect, Vibrate;
};

}  // namespace game
