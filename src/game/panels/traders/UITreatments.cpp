/*
 * Sells the player a full heal or the next body armour for gold, both at the one price that the
 * player object quotes. Opening the panel and each purchase run OnUp, which works out again from
 * the account and the player what can be bought. Both purchases also arm a flag, and Hide spends
 * that flag on at most one interstitial.
 */
#include "game/panels/traders/UITreatments.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/buildings/traders/BuildingTreatments.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ArmorLeveDataManger.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

// The price is asked anew on each call, so it can differ before and after an armour upgrade.
Amount Price() {
    return Player::Instance->OnTreatments();
}

bool CanAfford() {
    return DataManager::mAccount->TotalGold() >= Price();
}

bool CanHeal() {
    return CanAfford() && !Player::Instance->GetFullHP();
}

/// The very last level is the smith's to sell.
bool HasNextArmour() {
    return DataManager::mAccount->CorseletData_LV() + 1 < ArmorLeveDataManger::Instance().MaxData->level;
}

}  // namespace

UITreatments::UITreatments() {
    LoadPrefab("UI/UITreatments", UILayer::Canvas2DBase);
    Treatments_text = mono()->Find<Text>("所需金币");
    corselet_text = mono()->Find<Text>("盔甲升级所需金币");
    Treatments_Butt = BindButton("回复血量", [this] { Heal(); });
    corselet_butt = BindButton("盔甲升级", [this] { UpgradeArmour(); });
    BindButton("关闭", [this] { Hide(); });
}

void UITreatments::Show() {
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::治疗商店回复按钮, 0);
    UIOre::I().TotalGoldBool(-Price());
    Player::Instance->显示血条(true);
    UIBaseAni::Show();
    OnUp();
    // On this channel a mere visit already arms the interstitial; on the others it takes a
    // purchase.
    插屏广告播放 = DataManager::OtherChannel() == Const::adi;
}

void UITreatments::Hide() {
    Player::Instance->显示血条(false);
    UIBaseAni::Hide();
    // One visit earns one interstitial, though the close button and then the zone may both hide the panel.
    if (std::exchange(插屏广告播放, false) && AdsManager::IsAllowShowInters) {
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::防具升级, {}, false, true);
    }
}

// Must run after anything here that changes gold, health or armour level, because the buttons and
// prices do not follow those by themselves. At the last level the armour price gives way to the
// "maxlv2" text.
void UITreatments::OnUp() {
    Treatments_Butt->set_interactable(CanHeal());
    Treatments_text->set_text(UIOre::OnValue(Price()));
    corselet_text->set_text(HasNextArmour() ? UIOre::OnValue(Price()) : LanguagesManager::Name("maxlv2"));
    corselet_butt->set_interactable(HasNextArmour() && CanAfford());
}

void UITreatments::Heal() {
    // Checked again because the button only shows how things stood at the last OnUp.
    if (!CanHeal()) return;
    插屏广告播放 = true;
    Player::Instance->SetFullHP();
    UIOre::I().OnGold(-Price());
    GlobalFunc::PlayBtnSound1();
    OnUp();
}

void UITreatments::UpgradeArmour() {
    if (!HasNextArmour() || !CanAfford()) return;
    插屏广告播放 = true;
    // Paid before the level rises, since Price() asked afterwards could be that of the following
    // armour.
    UIOre::I().OnGold(-Price());
    DataManager::mAccount->SetCorseletData_LV(DataManager::mAccount->CorseletData_LV() + 1);
    Player::Instance->ArmorUpdate(false);  // It also heals, so the buttons come after it.
    OnUp();
    GlobalFunc::PlayBtnSound1();
    GameInTheOre::Instance->OnEffGold();
    if (BuildingTreatments::Instance) BuildingTreatments::Instance->武器感叹();
}

}  // namespace game
