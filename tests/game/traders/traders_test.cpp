// The traders' rules that ordinary play seldom reaches, in the running game.
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "game/buildings/traders/BuildingMysterious.h"
#include "game/buildings/traders/BuildingTreatmentsForIsland.h"
#include "game/buildings/traders/BuildingWeapon.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ArmorLeveDataManger.h"
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/features/MysteriousDataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/traders/UIBlacksmith.h"
#include "game/panels/traders/UIMysterious.h"
#include "game/panels/traders/UINewMysterious.h"
#include "game/panels/traders/UIPet.h"
#include "game/panels/traders/UITreatments.h"
#include "game/panels/traders/UITreatmentsForIsland.h"
#include "game/panels/traders/UIWeaponBusinessman.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "game/world/map/MapPoint.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {
namespace {

// Boots the whole game and drives the traders' panels through real touches, while levels, purses
// and visits are set directly in the save and the managers. Map objects are put up far from the
// player by place, so they do not react to him until a test brings the two together. Panels are
// shared instances, so one opened earlier in a test keeps its state until it is shown again.
class TradersTest : public GameTest {
protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(
            wait_until([] { return Player::Instance && Player::Instance->isInit && !UILoading::I().isShow(); }));
        AdsManager::instance->ResetTimeEvent(1000);
    }

    static Account& save() { return *DataManager::mAccount; }

    static std::string text(const UIBase& panel, std::string_view control) {
        return panel.mono()->Find<Text>(control)->text();
    }

    /// Puts up a map object, away from the player.
    Ref<Object> place(std::string_view path) {
        const Ref<Object> placed = instantiate(path);
        placed->set_position({100, 2, 100});
        placed->require<BuildingObj>()->mapPoint = std::make_shared<MapPoint>("9_9");
        step(2);
        return placed;
    }

    void open(UIBase& panel) {
        panel.Show();
        wait(0.3f);
    }

    void tap(const Ref<Object>& control) {
        // The layout is worked out first, since a control on a panel that has just changed could
        // still have its old place. The touch and the release then get a frame each.
        lay_out_canvases();
        platform::input::feed::touch(control->require<Rect>()->screen_area().center());
        step();
        platform::input::feed::release();
        step();
    }

    void tap(const UIBase& panel, std::string_view control) { tap(panel.mono()->FindGameObject(control)); }

    /// A visitor who has just come, and whose task is done.
    void meet_visitor() {
        // The flag and the object come before the visit begins. The progress is set last and lies
        // three above the goal, so the task is done with something to spare.
        SavedFlag("Mysterious_lv").Set(true);
        place("map/misteryman");
        GameTimePet::Instance->OnLongStart(true);
        save().SetMysteriousGoldNum(save().MysteriousGold() + 3);
        open(UIMysterious::I());
    }
};

TEST_F(TradersTest, AHealCostsTheArmoursPriceAndNeedsBothGoldAndAWound) {
    const Amount price = Player::Instance->OnTreatments();
    Player::Instance->Hurt(5, AttackType::敌人);
    // One coin short of the price, so the tap must not heal.
    save().SetTotalGold(price - 1);
    open(UITreatments::I());
    tap(UITreatments::I(), "回复血量");
    EXPECT_FALSE(Player::Instance->GetFullHP());

    save().SetTotalGold(price * 2);
    open(UITreatments::I());
    tap(UITreatments::I(), "回复血量");
    // The first tap heals for one price. The second finds no wound and must take nothing, which
    // leaves one of the two prices in the purse.
    tap(UITreatments::I(), "回复血量");
    EXPECT_TRUE(Player::Instance->GetFullHP());
    EXPECT_EQ(save().TotalGold(), price);
}

TEST_F(TradersTest, OnlyTheSmithSellsTheLastArmourAndNobodySellsBeyondTheTables) {
    const int last_armour = ArmorLeveDataManger::Instance().MaxData->level;
    const int last_weapon = WeaponLevel1DataManger::Instance().MaxData->level;
    // The armour is one level below the last and the weapon is at its last. With the largest
    // possible purse, gold is never the reason for a refusal.
    save().SetCorseletData_LV(last_armour - 1);
    save().SetWeaponData_LV(last_weapon);
    Player::Instance->ArmorUpdate(false);
    save().SetTotalGold(Amount::max());
    open(UITreatments::I());
    // The healer already reports the maximum here, although one armour level is left. The smith
    // sells that one below.
    EXPECT_EQ(text(UITreatments::I(), "盔甲升级所需金币"), "Max level");
    UITreatments::I().Hide();

    UIBlacksmith& smith = UIBlacksmith::I();
    open(smith);
    tap(smith, "盔甲升级");
    EXPECT_EQ(save().CorseletData_LV(), last_armour);
    const Amount gold = save().TotalGold();
    // Both tables are used up now, so neither the taps nor an ad's reward may change the gold or
    // the weapon's level.
    tap(smith, "盔甲升级");
    tap(smith, "武器升级");
    smith.OnAdRewarded();
    EXPECT_EQ(save().TotalGold(), gold);
    EXPECT_EQ(UIBlacksmith::GetLevel(), last_weapon);
    EXPECT_EQ(text(smith, "武器升级所需金币"), "Max level");
}

TEST_F(TradersTest, AWeaponLeftLyingNeverLowersTheLevel) {
    // The save holds a weapon of level 3 lying at the smithy while the player's is level 6. Both
    // are written before the smithy is put up.
    SavedFlag("Weapon_lv").Set(true);
    SavedInt("DropWeaponLevel1").Set(3);
    save().SetWeaponData_LV(6);
    place("map/smithy");
    EXPECT_EQ(UIBlacksmith::GetLevel(), 6);
    // Zero means that the lying weapon has been taken up. The saved level must still be 6, not 3.
    ASSERT_TRUE(wait_until([] { return BuildingWeapon::Instance->DropWeaponLevel() == 0; }, 60));
    EXPECT_EQ(save().WeaponData_LV(), 6);
}

TEST_F(TradersTest, IslandArmourHealsWhenBoughtButNotWhenWonByAd) {
    const Ref<Object> healer = place("map/island_healer");
    // The healer hides himself when put up and comes out only through SetShow.
    EXPECT_FALSE(healer->active_self());
    BuildingTreatmentsForIsland::instance->SetShow();
    Player::Instance->Hurt(5, AttackType::敌人);
    // Exactly the price of the next level, so the purchase must leave no gems.
    save().SetTotalGemstone(Player::Instance->nextArmorLevelDataForIsland->coin);
    // The healer is brought to the player, not the other way round, and his panel opens by itself
    // once he is near.
    healer->set_position(Player::Instance->modelObj->position() + Vec3(0, 0, 1.5f));
    wait(0.4f);

    UITreatmentsForIsland& offer = UITreatmentsForIsland::I();
    ASSERT_TRUE(offer.isShow());
    EXPECT_EQ(text(offer, "道具属性"), "Health +5% <color=#FFFC12>(forever)</color>");
    tap(offer, "获取");
    wait(0.4f);
    EXPECT_EQ(save().CorseletData_LV_Island(), 2);
    EXPECT_EQ(save().TotalGemstone(), 0);
    EXPECT_TRUE(Player::Instance->GetFullHP());
    EXPECT_FALSE(healer->at("Sales")->active_self());

    // By now the panel has gone, and so has the healer.
    healer->destroy_now();
    Player::Instance->Hurt(5, AttackType::敌人);
    // The reward arrives with neither panel nor healer left. It still raises the level from 2 to
    // 3, but the fresh wound stays, unlike after the purchase.
    offer.OnAdRewarded();
    EXPECT_EQ(save().CorseletData_LV_Island(), 3);
    EXPECT_FALSE(Player::Instance->GetFullHP());
}

TEST_F(TradersTest, TheMerchantsWeaponIsGrantedAfterHisPanelHasGone) {
    UIWeaponBusinessman& offer = UIWeaponBusinessman::I();
    offer.OnShow(WeaponBusinessmanDataManager::Instance().mMapGroups[2]);
    wait(0.3f);
    EXPECT_EQ(text(offer, "道具说明"), "Battle Axe");
    tap(offer, "免费获取");
    // The panel is hidden while the ad is still running, so the weapon has to be granted without
    // it.
    offer.Hide();
    ASSERT_TRUE(wait_until([] { return WeaponBusinessmanData::CurrentId() == 2; }, 60));
    // Gives whatever follows the grant time to run while the panel is hidden.
    wait(1);
}

TEST_F(TradersTest, AVisitPaysOnceAndIsFollowedByAnAbsenceHoweverQuickThePlayerIs) {
    meet_visitor();
    UIMysterious& panel = UIMysterious::I();
    // The progress is three above the goal, yet the label shows the goal on both sides of the
    // slash.
    EXPECT_EQ(text(panel, "资源数量"), fmt::format("{0}/{0}", save().MysteriousGold()));
    tap(panel, "交付任务");
    // Shows the panel again and hands the task in a second time at once. A second payment would
    // raise the pet above level 1.
    panel.Show();
    tap(panel, "交付任务");
    EXPECT_EQ(PetDataManager::Instance().mPet.at(save().TotalPet()).lv, 1);

    const int pet = save().MyPetCount();
    // Begins another visit without waiting out the absence. The pet count is noted before the call
    // and put back after it, so the reward goes by the old count.
    GameTimePet::Instance->OnLongStart(true);
    save().SetMyPetCount(pet);
    save().SetMysteriousGoldNum(save().MysteriousGold());
    panel.Show();
    tap(panel, "交付任务");
    // The second visit gives the same pet again, which raises it to level 2 instead of adding a
    // new one.
    EXPECT_EQ(text(panel, "解锁新宠物"), "Level up!");
    EXPECT_EQ(PetDataManager::Instance().mPet.at(save().TotalPet()).lv, 2);
    tap(panel, "关闭获得宠物");
    wait(3);
    EXPECT_FALSE(GameTimePet::Mysterious_End());
}

TEST_F(TradersTest, WithoutPetsTheShopOnlySaysHowToWinOne) {
    open(UIPet::I());
    EXPECT_FALSE(UIPet::I().mono()->FindGameObject("选中宠物")->is_active());
    // With no pet to select, the panel offers this separate control for closing.
    tap(UIPet::I(), "没有宠物关闭");
    wait(0.3f);
    EXPECT_FALSE(UIPet::I().isShow());
}

TEST_F(TradersTest, TheTaskListPaysEachTaskOnceAndAPetForAllFour) {
    MysteriousDataManager& tasks = MysteriousDataManager::Instance();
    UINewMysterious& list = UINewMysterious::I();
    // Setting up the tasks also opens the list, which holds the player still until it is closed.
    tasks.初始化任务();
    wait(0.3f);
    EXPECT_FALSE(InputManager::Instance().isInputEnable);
    const std::vector<Ref<Object>> rows = list.mono()->FindGameObjectArray("任务");
    Amount gems = save().TotalGemstone();
    // The task is not done yet, so the tap must not add gems.
    tap(rows[0]->at("Lin"));
    EXPECT_EQ(save().TotalGemstone(), gems);

    tasks.测试方法(1000);
    list.已经领奖();
    // The expected sum is built from the task data before the first tap, so a row that pays twice
    // or not at all shows up in the total.
    for (const auto& [kind, task] : tasks.返回数据()) gems += task.gem;
    for (const Ref<Object>& row : rows) {
        // Checked before each tap, so the pet cannot have come before the last task was paid.
        EXPECT_TRUE(PetDataManager::Instance().mPet.empty());
        tap(row->at("Lin"));
    }
    EXPECT_EQ(save().TotalGemstone(), gems);
    // Showing the list again after all is paid must not give the pet a second time, which would
    // raise its level to 2.
    list.Show();
    EXPECT_EQ(PetDataManager::Instance().mPet.at(save().TotalPet()).lv, 1);
    tap(list, "关闭界面");
    EXPECT_TRUE(InputManager::Instance().isInputEnable);
}

}  // namespace
}  // namespace game
