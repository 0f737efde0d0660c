/// The healer's panel: a full heal or the next body armour, each for the price of that armour.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UITreatments : public Panel<UITreatments, UIBaseAni> {
public:
    UITreatments();

    void Show() override;
    void Hide() override;
    /// Brings the prices and buttons up to date.
    void OnUp();

private:
    void Heal();
    void UpgradeArmour();

    Ref<Text> Treatments_text, corselet_text;  ///< The prices of the heal and of the armour.
    Ref<Button> Treatments_Butt, corselet_butt;
    bool 插屏广告播放 = false;  ///< An interstitial follows the closing.
};

}  // namespace game
