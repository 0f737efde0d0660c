/*
 * Holds the shared parts of a panel that offers something for gems or for an ad: loading it with
 * its two buttons, writing the offer, and closing it once sold.
 */
#include "game/panels/traders/GemOfferPanel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/data/table/Description.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

constexpr char lasting_color[] = "#FFFC12";

}  // namespace

void GemOfferPanel::LoadOffer(std::string_view path, AdsEvent placement, int island) {
    LoadPrefab(path, UILayer::Canvas2DMain);
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement, island);
    获取 = BindButton("获取", [this] { BuyWithGems(); });
    免费获取 = BindButton("免费获取", [this, placement] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
        AdsManager::instance->TryShowRewardAds(placement, nullptr, this);
    });
}

void GemOfferPanel::WriteOffer(const std::string& name, const std::string& effect, const std::string& price) {
    // The panel may have no view at this moment, and then there are no labels to write.
    if (!Root()) return;
    mono()->Find<Text>("道具说明")->set_text(name);
    mono()->Find<Text>("道具属性")->set_text(effect);
    mono()->Find<Text>("金币")->set_text(price);
}

std::string GemOfferPanel::LastingEffect(std::string_view key, float value) {
    const Description effect(LanguagesManager::Name(key));
    return effect.before + float_text(value) + effect.after +
           Colored(lasting_color, "(" + LanguagesManager::Name("everlasting") + ")");
}

void GemOfferPanel::CloseSold() {
    // Runs even without a view; only the buttons and the closing below need one.
    GameInTheOre::Instance->OnEffGold();
    if (!Root()) return;
    // Both ways to pay are shut before the panel hides, so a late press cannot buy again.
    获取->set_interactable(false);
    免费获取->set_interactable(false);
    Hide();
}

}  // namespace game
