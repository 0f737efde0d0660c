/// The smith's panel: the next weapon for gold or for an ad, and the next body armour for gold.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class UIBlacksmith : public Panel<UIBlacksmith, UIBaseAni>, public IAdRewarded {
public:
    UIBlacksmith();

    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;
    void UpdatedParameter();
    /// The weapon level, counting a weapon that still lies at the smithy.
    static int GetLevel();
    /// Opens it for the tutorial, which points at the weapon's button. Unless the player stands in the smithy's zone
    /// (`b`), buying closes it again.
    void 判断是否打开(bool b);

private:
    static bool HasNextWeapon();
    static Amount WeaponPrice();
    static bool CanBuyWeapon();

    void ShowWeaponFigures();
    void OnWeaponButton();
    void 武器数据升级();  ///< Pays for the next weapon and has it forged.
    static void ForgeNextWeapon();
    void OnArmourButton();
    void UpgradeArmour();
    void 返回();  ///< Gives the steering back and takes the tutorial's pointer away.

    Ref<Text> weapon_lv, weapon_lv2, corselet_lv;  ///< Levels.
    Ref<Text> weapon_text, corselet_text;          ///< Prices.
    Ref<Button> weapon_butt;
    std::vector<Ref<Text>> eetexts;  ///< Ore factor and attack: now, then at the next level.
    bool 判断当前界面关闭 = true;    ///< It stays open after a purchase.
    std::function<void()> 新手引导;  ///< Removes the tutorial's pointer; empty when there is none.
    bool 插屏广告播放 = false;       ///< An interstitial follows the closing.
};

}  // namespace game
