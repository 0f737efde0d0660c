/*
 * Offers one weapon for gems or for a rewarded ad. OnShow must come first, as it sets the weapon
 * that the rest of the panel reads without a null check. Both ways of paying meet in OnAdRewarded,
 * which marks the weapon as bought, equips it after a short delay and closes the offer.
 */
#include "game/panels/traders/UIWeaponBusinessman.h"

#include "game/buildings/traders/BuildingWeaponBusinessman.h"
#include "game/core/time/Timer.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/services/ads/AdsEvent.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

constexpr float equip_delay_seconds = 0.5f;

}  // namespace

// Only the address of `data` is kept, so the record must outlive the panel. It is set before Show,
// which reads the cost, and the icon is picked once Show has loaded the panel.
void UIWeaponBusinessman::OnShow(const WeaponBusinessmanData& data) {
    weaponBusinessmanData = &data;
    Show();
    ShowOnly(mono()->FindGameObject("武器父节点")->children(), data.icon - 1);
}

void UIWeaponBusinessman::Show() {
    // Without a merchant the offer is loaded with island 0.
    LoadOffer("UI/UIWeaponBusinessman", AdsEvent::人质新武器, businessman ? businessman->Island() : 0);
    BindButton("关闭", [this] { Hide(); });
    UIOre::I().TotalGemstoneBool(-weaponBusinessmanData->cost);
    UpdatedParameter();
    UIBaseAniDestory::Show();
}

void UIWeaponBusinessman::UpdatedParameter() {
    WriteOffer(LanguagesManager::Name("weapon_" + weaponBusinessmanData->weapModel), OnDescribe(),
               std::to_string(weaponBusinessmanData->cost));
}

std::string UIWeaponBusinessman::OnDescribe() const {
    return LastingEffect("hostage_add", static_cast<float>(weaponBusinessmanData->stoneRate));
}

void UIWeaponBusinessman::BuyWithGems() {
    // A successful gem payment takes the same path as an ad's reward.
    if (UIOre::I().OnTotalGemstone(-weaponBusinessmanData->cost)) OnAdRewarded();
}

void UIWeaponBusinessman::OnAdRewarded() {
    if (businessman) {
        businessman->购买成功();
    } else {  // An ad's reward has outlived the scene.
        weaponBusinessmanData->SetIsBuyed(true);
    }
    Timer::After(equip_delay_seconds, this, [] { Player::Instance->WeaponUpdate(false); });
    CloseSold();
}

}  // namespace game
