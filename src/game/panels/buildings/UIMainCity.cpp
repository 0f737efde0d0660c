/*
 * Runs the main house's upgrade panel, in which one group of players pays in gold and the others
 * in ore. `Funds` and `Pay` both ask `PaysInGold`, so the test and the payment concern the same
 * currency. Below the top level the ad buys the upgrade at its own price; at the top level it pays
 * out ore instead. The house's table supplies the prices for the current level, so the order of
 * reading them and raising the level matters.
 */
#include "game/panels/buildings/UIMainCity.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/core/Const.h"
#include "game/data/DataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

const MainCityDataManager& House() {
    return MainCityDataManager::Instance();
}

/// One cohort pays for the house in gold.
bool PaysInGold() {
    return DataManager::OtherChannel() == Const::theim;
}

Amount Funds() {
    return PaysInGold() ? DataManager::mAccount->TotalGold() : DataManager::mAccount->TotalOre();
}

}  // namespace

UIMainCity::UIMainCity() {
    LoadPanel("UI/UIMainCity", {.pay = "升级调用", .ad = "播放广告调用"});
    lv_Text = mono()->Find<Text>("当前等级");
    Gong = mono()->Find<Text>("功能说明");
    explain = mono()->Find<Text>("主屋升级说明");
    获得txt = mono()->Find<Text>("获得说明");
    advertisingbg_Text = mono()->Find<Text>("广告获得材料");
    And_textname = mono()->Find<Text>("广告的名字");
    And_Gold = mono()->Find<Text>("广告获得的钱");
    goad = mono()->FindGameObject("广告的名字2");
    LiuGuang = mono()->FindGameObject("流光特效");

    // The currency icons: ore in the first half, gold in the second.
    const auto 渠道表 = mono()->FindGameObjectArray("渠道表");
    // Of six icons, 0 to 2 are ore and 3 to 5 gold. A player who pays in gold sees the second
    // three, any other the first three.
    for (std::size_t i = 0; i < 渠道表.size(); ++i) 渠道表[i]->set_active((i >= 渠道表.size() / 2) == PaysInGold());
}

void UIMainCity::Show() {
    AdsManager::instance->ShowBanner(ConstantData::bannerId());
    UpgradePanel::Show();
}

// False leaves the panel as it is; it doesn't close one that is open.
void UIMainCity::判断是否打开(bool open) {
    if (open) Show();
}

AdsEvent UIMainCity::FreeUpgradePlacement() const {
    return AdsEvent::主屋免费获得矿石按钮;
}

AdsEvent UIMainCity::InterstitialPlacement() const {
    return AdsEvent::主屋升级;
}

bool UIMainCity::MainCity_lv() {
    return House().MainCity_N();
}

bool UIMainCity::MainCity_TotalOre() {
    // A balance that equals the price is enough.
    return Funds() >= House().Home_Rock();
}

bool UIMainCity::OnAnd() {
    return Funds() >= House().Home_AdvertisingForOre();
}

Amount UIMainCity::Price() const {
    return House().Home_Rock();
}

void UIMainCity::Pay(Amount price) {
    // The price comes in as a positive amount and is booked as a negative change. The caller has
    // to check the funds, since nothing is tested here.
    if (PaysInGold()) {
        UIOre::I().OnGold(-price);
    } else {
        UIOre::I().OnFlushRock(-price);
    }
}

void UIMainCity::RaiseLevel() {
    // Takes the price before the level goes up, because `Price()` reads the table afresh. The two
    // messages follow the change, so that their listeners see the new level.
    if (BuildingHome::Instance) BuildingHome::Instance->On_Home(Price(), true);
    MainCityDataManager::SetMainCityData_LV(MainCityDataManager::MainCityData_LV() + 1);
    messages::send("RoadBuildingsShow");
    messages::send("Home_Rock");
}

void UIMainCity::GrantAdReward() {
    // At the top level the reward is ore, even for players who pay in gold, and the figures are
    // redrawn.
    if (!MainCity_lv()) {
        UIOre::I().OnFlushRock(House().Home_AdvertisingForOre());
        UpdatedParameter();
    } else if (OnAnd()) {
        Pay(House().Home_AdvertisingForOre());
        Upgrade();
    }
}

void UIMainCity::ShowFigures() {
    const std::string level_line =
        fmt::format("{} {}", LanguagesManager::Name("level"), MainCityDataManager::MainCityData_LV());
    lv_Text->set_text(level_line);
    // `MainCity_lv()` is false at the top level, where the text says so and the line on what comes
    // next is left empty.
    explain->set_text(LanguagesManager::Name(MainCity_lv() ? "house_text" : "maxlv1"));
    Gong->set_text(MainCity_lv() ? LanguagesManager::Name("unlock1") : "");
    ShowAdOffer(level_line);
    if (BuildingHome::Instance) BuildingHome::Instance->升级感叹();
}

void UIMainCity::ShowAdOffer(const std::string& level_line) {
    const bool upgrades = MainCity_lv();
    // At the top level the ad asks for no payment, so its button is always usable there. Below it,
    // a player with 80 and an ad price of 100 finds the button disabled and without its shimmer.
    const bool usable = !upgrades || OnAnd();
    const std::string amount = UIOre::OnValue(House().Home_AdvertisingForOre());
    获得txt->set_text(LanguagesManager::Name(upgrades ? "free" : "git_it"));
    And_textname->set_text(upgrades ? level_line : LanguagesManager::Name("reward"));
    // Below the top level the amount is a price, shown in its own label, and this one keeps a bare
    // "+". At the top it is the gain, so 100 reads "+100".
    And_Gold->set_text(upgrades ? "+" : "+" + amount);
    advertisingbg_Text->set_text(amount);
    advertisingbg_Text->object().set_active(upgrades);
    goad->set_active(!upgrades);
    // An upgrade by ad still costs ore, so its button speaks of a discount.
    获得txt->object().set_active(!upgrades);
    mono()->FindGameObject("AdReward")->set_active(!upgrades);
    mono()->FindGameObject("AdDiscount")->set_active(upgrades);
    And_Image->set_interactable(usable);
    LiuGuang->set_active(usable);
}

}  // namespace game
