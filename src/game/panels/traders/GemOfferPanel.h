/// The pattern of the panels that offer one lasting item, for gems or for a rewarded ad.
///
/// The template is made anew for each visit, so an ad's reward may arrive when there is none.
#pragma once

#include <string>
#include <string_view>

#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

enum class AdsEvent;

class GemOfferPanel : public UIBaseAniDestory, public IAdRewarded {
protected:
    /// Loads the template, binds its two offers and reports the page view.
    void LoadOffer(std::string_view path, AdsEvent placement, int island);
    virtual void BuyWithGems() = 0;

    /// Does nothing once the template has gone.
    void WriteOffer(const std::string& name, const std::string& effect, const std::string& price);
    /// The sentence of that key with `value` in it, marked as lasting for ever.
    static std::string LastingEffect(std::string_view key, float value);
    /// Closes the panel on a deal, with the sparkle of a purchase.
    void CloseSold();

private:
    Ref<Button> 获取;      ///< Buys for gems.
    Ref<Button> 免费获取;  ///< Plays the ad.
};

}  // namespace game
