#include "game/services/ads/AdScreen.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "platform/services/stand_ins.h"

namespace game {

namespace stand_ins = platform::services::stand_ins;

REGISTER_COMPONENT(AdScreen);

void AdScreen::late_update() {
    UpdateBanner();
    UpdateCard();
}

void AdScreen::UpdateBanner() {
    const bool visible = stand_ins::banner_visible();
    if (visible && !banner_) {
        banner_ = instantiate("UI/ads/AdBanner", object());
        // Puts the banner first among the children, even if a card was created before it.
        banner_->set_sibling_index(0);
    }
    if (banner_) banner_->set_active(visible);
}

void AdScreen::UpdateCard() {
    const auto ad = stand_ins::card();
    if (!ad) {
        if (card_) card_->object().destroy();
        return;
    }
    if (!card_) {
        card_ = instantiate("UI/ads/AdCard", object())->require<RTMono>();
        card_->FindGameObject("close")->require<Button>()->clicked.connect(this, stand_ins::close_card);
    }
    card_->FindGameObject("reward")->set_active(ad->kind == stand_ins::CardKind::rewarded);
    card_->FindGameObject("countdown")->require<Text>()->set_text(fmt::format("{}", std::ceil(ad->seconds_left)));
    // With 7.5 of 30 seconds left the countdown reads 8 and the ring is a quarter full. The lower
    // bound of 0.01 prevents a division by zero for an ad without a length.
    card_->FindGameObject("ring")->require<Image>()->set_fill(
        static_cast<float>(ad->seconds_left / std::max(ad->seconds, 0.01)));
}

}  // namespace game
