/*
 * Offers the next island armour for gems or for a rewarded ad. Both ways end in HandOver, which
 * raises the saved level, lets the player put the armour on and closes the offer. What is on sale
 * is read from the player each time, and null there means that nothing is left to sell.
 */
#include "game/panels/traders/UITreatmentsForIsland.h"

#include "engine/canvas/button.h"
#include "game/buildings/traders/BuildingTreatmentsForIsland.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"
#include "game/mining/actors/Player.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/services/ads/AdsEvent.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

constexpr float percent = 100;

/// Null once the player has the last.
const ArmorLevelDataForIsland* NextArmour() {
    return Player::Instance->nextArmorLevelDataForIsland;
}

void SaySoldOut() {
    UITips::I().Show("maxlv2", true);
}

}  // namespace

void UITreatmentsForIsland::Show() {
    LoadOffer("UI/UITreatmentsForIsland", AdsEvent::副本新装备, 0);
    UIBaseAniDestory::Show();
    mono()->Find<Button>("关闭")->clicked.connect(this, [this] { Hide(); });
    if (const ArmorLevelDataForIsland* armour = NextArmour()) {
        // Icons are numbered from 1 and the children from 0, so icon 3 picks child 2.
        ShowOnly(mono()->FindGameObject("图标父类")->children(), armour->icon - 1);
        UIOre::I().TotalGemstoneBool(-armour->coin);
    }
    // Runs without a next armour too, and then writes "Max" in place of a price.
    UpdatedParameter();
}

void UITreatmentsForIsland::UpdatedParameter() {
    const ArmorLevelDataForIsland* armour = NextArmour();
    if (!armour) return WriteOffer("", OnDescribe(), "Max");
    WriteOffer(LanguagesManager::Name(armour->name), OnDescribe(), std::to_string(armour->coin));
}

std::string UITreatmentsForIsland::OnDescribe() {
    // The rate is stored as a fraction: a showRate of 0.25 is described as 25.
    return NextArmour() ? LastingEffect("hp_up", NextArmour()->showRate * percent) : LanguagesManager::Name("maxlv2");
}

void UITreatmentsForIsland::BuyWithGems() {
    if (!NextArmour()) return SaySoldOut();
    // The armour is handed over only when the gem payment reports success; otherwise the offer
    // stays open.
    if (UIOre::I().OnTotalGemstone(-NextArmour()->coin)) HandOver(true);
}

// Looks for the armour again, because the reward comes some time after the offer was drawn.
void UITreatmentsForIsland::OnAdRewarded() {
    NextArmour() ? HandOver(false) : SaySoldOut();
}

// The level is saved before the player updates the armour. `heals` is true for a purchase with
// gems and false for one with an ad.
void UITreatmentsForIsland::HandOver(bool heals) {
    Account& account = *DataManager::mAccount;
    account.SetCorseletData_LV_Island(account.CorseletData_LV_Island() + 1);
    Player::Instance->ArmorUpdateForIsland(heals);
    if (buildingTreatmentsForIsland) buildingTreatmentsForIsland->设置圈();
    GlobalFunc::PlayBtnSound1();
    CloseSold();
}

}  // namespace game
