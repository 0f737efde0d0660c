/// The pattern of the panels that raise a building's level: for a price, or for a rewarded ad in its place.
///
/// A panel names its placements and buttons, and says what a level costs and does. An interstitial may follow its
/// closing: after a paid upgrade, and in one cohort after any visit, unless a rewarded ad came last.
#pragma once

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

enum class AdsEvent;

class UpgradePanel : public UIBaseAni, public IAdRewarded {
public:
    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;
    /// Brings every text and button up to date.
    void UpdatedParameter();

protected:
    /// The names of the controls that every upgrade panel has.
    struct Controls {
        const char* pay = "金币升级";
        const char* ad = "广告升级";
        const char* price = "升级所需要的材料";
        const char* close = "关闭";
    };
    void LoadPanel(std::string_view path, const Controls& controls);

    virtual AdsEvent FreeUpgradePlacement() const = 0;
    virtual AdsEvent InterstitialPlacement() const = 0;
    /// Whether the building is below its highest level.
    virtual bool CanUpgrade() const = 0;
    virtual Amount Price() const = 0;
    virtual void RaiseLevel() = 0;
    /// Writes the panel's own texts. The price and the pay button are already done.
    virtual void ShowFigures() = 0;

    // Gold, unless overridden.
    virtual bool CanAfford() const;
    virtual void Pay(Amount price);

    virtual void OnPayButton();
    virtual void OnAdButton();
    /// Pays and upgrades, if both are still possible.
    void PaidUpgrade();
    /// What a watched ad earns: by default the next level, if there is one.
    virtual void GrantAdReward();
    /// Raises the level, with its sound, and refreshes.
    void Upgrade();

    Ref<Button> upgrade_Image;  ///< The pay button.
    Ref<Button> And_Image;      ///< The ad button.
    Ref<Text> upgrade_Text;     ///< The price.
    bool 插屏广告播放 = false;  ///< An interstitial follows the closing.
};

}  // namespace game
