/*
 * Fits the upgrade flow to buildings that share the level `Defence::LV()`, with the interstitial
 * tied to the payment instead of the closing.
 */
#include "game/panels/battle/DefencePanel.h"

#include "engine/canvas/text.h"
#include "game/battle/towers/Defence.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

void DefencePanel::Show() {
    UIOre::I().TotalGoldBool(-Price());  // A player who is short of gold is helped by the next drop.
    UpgradePanel::Show();
    // Must follow the base `Show`, which may have set it.
    插屏广告播放 = false;
}

bool DefencePanel::CanUpgrade() const {
    return Defence::LV() < RowCount();
}

int DefencePanel::NextLevel() const {
    return Defence::LV() + (CanUpgrade() ? 1 : 0);
}

std::string DefencePanel::LevelLine() {
    return fmt::format("{} {}", LanguagesManager::Name("level"), Defence::LV());
}

void DefencePanel::OnTitle(const std::vector<std::string>& figures) const {
    const std::vector<Ref<Text>> mining_text = mono()->FindAll<Text>("说明");
    // `at` throws if the prefab has fewer texts than figures; surplus texts keep what they had.
    for (std::size_t i = 0; i < figures.size(); ++i) mining_text.at(i)->set_text(figures[i]);
}

void DefencePanel::OnPayButton() {
    const auto pay = [this] { PaidUpgrade(); };
    // Pays at once if interstitials are off or the call returns false. Otherwise the payment is
    // left to the callback, so it must not also run here.
    if (!AdsManager::IsAllowShowInters ||
        !AdsManager::instance->ShowInterstitialVideo(InterstitialPlacement(), pay, false, true))
        pay();
}

}  // namespace game
