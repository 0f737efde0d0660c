/*
 * Sells weapon and armour levels and redraws the panel after each sale. A weapon bought for gold
 * goes from OnWeaponButton through 武器数据升级 to ForgeNextWeapon; an ad's reward enters at
 * OnAdRewarded and reaches the same forging without payment. Armour has its own way through
 * UpgradeArmour. Three members carry a visit's state between these calls: 插屏广告播放 decides whether
 * Hide ends with an interstitial, 新手引导 holds the tutorial's pointer until 返回 removes it, and
 * 判断当前界面关闭 decides whether a gold purchase closes the panel.
 */
#include "game/panels/traders/UIBlacksmith.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/buildings/traders/BuildingWeapon.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ArmorLeveDataManger.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/UINewhand1.h"

namespace game {

namespace {

Account& Save() {
    return *DataManager::mAccount;
}

WeaponLevel1DataManger& Weapons() {
    return WeaponLevel1DataManger::Instance();
}

bool HasNextArmour() {
    return Save().CorseletData_LV() < ArmorLeveDataManger::Instance().MaxData->level;
}

std::string LevelText(int level) {
    return fmt::format("{} {}", LanguagesManager::Name("level"), level);
}

// At the top level the caller still passes a price, which is dropped in favour of the text.
std::string PriceText(bool on_sale, Amount price) {
    return on_sale ? UIOre::OnValue(price) : LanguagesManager::Name("maxlv2");
}

}  // namespace

UIBlacksmith::UIBlacksmith() {
    LoadPrefab("UI/UIBlacksmith", UILayer::Canvas2DBase);
    weapon_lv = mono()->Find<Text>("武器等级");
    weapon_lv2 = mono()->Find<Text>("武器等级2");
    corselet_lv = mono()->Find<Text>("盔甲等级");
    weapon_text = mono()->Find<Text>("武器升级所需金币");
    corselet_text = mono()->Find<Text>("盔甲升级所需金币");
    eetexts = mono()->FindAll<Text>("武器数据");
    weapon_butt = BindButton("武器升级", [this] { OnWeaponButton(); });
    BindButton("盔甲升级", [this] { OnArmourButton(); });
    BindButton("关闭", [this] {
        // Goes first, so that Hide finds no pointer and can go on to an interstitial that was
        // earned.
        返回();
        Hide();
    });
    mono()->Find<Button>("免费升级按钮")->clicked.connect(this, [this] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, AdsEvent::免费升级武器);
        AdsManager::instance->TryShowRewardAds(AdsEvent::免费升级武器, nullptr, this);
    });
}

void UIBlacksmith::Show() {
    UIBaseAni::Show();
    // On that channel the mere opening earns the interstitial; on others it takes a weapon bought
    // for gold.
    插屏广告播放 = DataManager::OtherChannel() == Const::adi;
    UIOre::I().TotalGoldBool(-WeaponPrice());
    UpdatedParameter();
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::免费升级武器, 0);
}

void UIBlacksmith::Hide() {
    UIBaseAni::Hide();
    // Undoes the tutorial's setting, so that the next ordinary visit stays open after a purchase.
    判断当前界面关闭 = true;
    // One visit earns one interstitial, though the close button and then the zone may both hide the panel.
    const bool earned = std::exchange(插屏广告播放, false);
    // A visit that still has its pointer ends without an interstitial, and the flag cleared above
    // does not carry over to the next one.
    if (新手引导) return 返回();
    if (earned && AdsManager::IsAllowShowInters) {
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::武器升级, {}, false, true);
    }
}

void UIBlacksmith::UpdatedParameter() {
    weapon_lv->set_text(LevelText(GetLevel()));
    weapon_lv2->set_text(LevelText(GetLevel()));
    corselet_lv->set_text(LevelText(Save().CorseletData_LV()));
    weapon_text->set_text(PriceText(HasNextWeapon(), WeaponPrice()));
    corselet_text->set_text(PriceText(HasNextArmour(), Player::Instance->OnTreatments()));
    weapon_butt->set_interactable(CanBuyWeapon());
    ShowWeaponFigures();
    if (BuildingWeapon::Instance) BuildingWeapon::Instance->武器感叹();
}

void UIBlacksmith::ShowWeaponFigures() {
    const WeaponLevelData& now = Weapons().mGroups[GetLevel()];
    // At the top level the second pair of figures repeats the first, so that no missing row is
    // asked for.
    const WeaponLevelData& next = HasNextWeapon() ? Weapons().mGroups[GetLevel() + 1] : now;
    const char sign = DataManager::OtherChannel() == Const::theim ? '+' : 'x';
    eetexts.at(0)->set_text(fmt::format("{}{}{}", LanguagesManager::Name("mine"), sign, now.stoneRate));
    eetexts.at(1)->set_text(LanguagesManager::Name("atk1") + UIOre::OnValue(now.attack));
    eetexts.at(2)->set_text(fmt::format("{}{}", sign, next.stoneRate));
    eetexts.at(3)->set_text(UIOre::OnValue(next.attack));
}

// The weapon.

int UIBlacksmith::GetLevel() {
    const int dropped = BuildingWeapon::Instance ? BuildingWeapon::Instance->DropWeaponLevel() : 0;
    // With level 4 lying at the smithy and 3 in the account this gives 4, so prices build on the
    // weapon that is not yet picked up. Without a smithy the 0 leaves the account's level.
    return std::max(dropped, Save().WeaponData_LV());
}

bool UIBlacksmith::HasNextWeapon() {
    return Weapons().mGroups.contains(GetLevel() + 1);
}

Amount UIBlacksmith::WeaponPrice() {
    // Looked up by the present level, not by the one being bought.
    return Weapons().Oncoin(GetLevel());
}

bool UIBlacksmith::CanBuyWeapon() {
    return HasNextWeapon() && Save().TotalGold() >= WeaponPrice();
}

void UIBlacksmith::OnWeaponButton() {
    // The button's state dates from the last refresh, so level and gold are checked afresh.
    if (!CanBuyWeapon()) return;
    // Set before the purchase, which may itself hide the panel, and Hide reads this flag.
    插屏广告播放 = true;
    武器数据升级();
}

void UIBlacksmith::武器数据升级() {
    // Paid before the forging, because the price follows the level that the forging raises.
    UIOre::I().OnGold(-WeaponPrice());
    ForgeNextWeapon();
    UpdatedParameter();
    // False only after 判断是否打开(false).
    if (!判断当前界面关闭) Hide();
    返回();
}

void UIBlacksmith::OnAdRewarded() {
    // At the top level the reward is dropped before anything changes.
    if (!HasNextWeapon()) return;
    ForgeNextWeapon();
    UpdatedParameter();
    // Cancels the interstitial, even one that the channel or an earlier purchase had earned.
    插屏广告播放 = false;
    返回();
}

void UIBlacksmith::ForgeNextWeapon() {
    if (const Ref<BuildingWeapon> smithy = BuildingWeapon::Instance) {
        smithy->CommitDroppedLevel();
        smithy->DropWeapon(false);
    } else {  // An ad's reward has outlived the scene.
        Save().SetWeaponData_LV(Save().WeaponData_LV() + 1);
        Player::Instance->WeaponUpdate(false);
    }
    Weapons().武器升级啦 = true;
    GlobalFunc::PlayBtnSound1();
    GameInTheOre::Instance->OnEffGold();
}

// The armour.

void UIBlacksmith::OnArmourButton() {
    // True stands for an upgrade left to the callback. When ads are not allowed or none is shown,
    // the upgrade is made below instead.
    const bool upgraded_before_ad =
        AdsManager::IsAllowShowInters && AdsManager::instance->ShowInterstitialVideo(
                                             AdsEvent::防具升级, [this] { UpgradeArmour(); }, false, true);
    if (!upgraded_before_ad) UpgradeArmour();
}

void UIBlacksmith::UpgradeArmour() {
    const Amount price = Player::Instance->OnTreatments();
    // UpdatedParameter disables only the weapon's button, so a press here at the last level or
    // with too little gold has to end without effect.
    if (!HasNextArmour() || Save().TotalGold() < price) return;
    UIOre::I().OnGold(-price);
    Save().SetCorseletData_LV(Save().CorseletData_LV() + 1);
    Player::Instance->ArmorUpdate(false);
    UpdatedParameter();
    GlobalFunc::PlayBtnSound1();
    GameInTheOre::Instance->OnEffGold();
}

// The tutorial.

void UIBlacksmith::判断是否打开(bool b) {
    判断当前界面关闭 = b;
    // Steering stays off until 返回 runs. The close button, a gold purchase, the ad's reward and a
    // Hide with the pointer still up all lead there.
    InputManager::Instance().isInputEnable = false;
    新手引导 = UINewhand1::I().OnUpData(weapon_butt->object(), true);
    Show();
}

void UIBlacksmith::返回() {
    InputManager::Instance().isInputEnable = true;
    // The member is emptied before the call, so a second 返回 in the same visit removes nothing
    // twice.
    if (const auto remove_pointer = std::exchange(新手引导, nullptr)) remove_pointer();
}

}  // namespace game
