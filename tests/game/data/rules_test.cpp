/*
 * Checks the game rules that sit on top of the tables: unlocking, world changes, weighted draws,
 * tasks and haggling. Most tests ship a few rows, create or reach a manager, and compare its
 * answers with values worked out from those rows. Random rules are run many times and judged by
 * the set of outcomes.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/data/battle/MonsterLandDataManager.h"
#include "game/data/features/MysteriousDataManager.h"
#include "game/data/features/ShopDataManager.h"
#include "game/data/features/ShopData_refuseManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/MapDataManager.h"
#include "platform/prefs.h"
#include "support/game_test.h"

using namespace game;
using testing::ElementsAre;
namespace prefs = platform::prefs;

namespace {

class Rules : public GameTest {
protected:
    /// Cells are separated by blanks here.
    static void Ship(const std::string& table, const std::string& lines) {
        // Nothing is unloaded here, so the tests ship their rows before they first use the manager
        // that reads them.
        assets::replace_text("Tables/" + table, "Title\n" + replace_all(lines, " ", "\t"));
    }

    static void MoveToWorld(int world) {
        // The index is set before the message goes out, so that listeners reading it already find
        // the new world.
        World::SetIndex(world);
        messages::send(World::changed_message);
    }

    static std::set<int> Outcomes(const std::function<int()>& draw) {
        std::set<int> seen;
        // With 500 draws, even an outcome of one in ten is practically certain to turn up, so the
        // exact sets can be compared.
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    }
};

}  // namespace

TEST_F(Rules, SitesOpenAlongTheChainAndAnnounceThemselvesOnce) {
    Ship("Buildings", "id worldId name priorityID Fight\n1 1 house 1 0\n2 1 shop 2 0\n3 1 boat 3 1\n4 1 doctor 9 0");
    BuildingsDataManager sites;
    int announcements = 0;
    messages::listen("RoadBuildingsShow", no_owner, [&] { ++announcements; });

    EXPECT_TRUE(sites.GetUnlock("house"));
    EXPECT_FALSE(sites.GetUnlock("shop"));
    EXPECT_FALSE(sites.GetUnlock("castle"));
    // OnBool answers with the state before the call, which is why the same call gives false and
    // then true.
    EXPECT_FALSE(sites.OnBool("house", true));
    EXPECT_TRUE(sites.OnBool("house", true));
    EXPECT_TRUE(sites.GetUnlock("shop"));
    sites.OnBool("shop", false);
    wait(0.9f);
    EXPECT_EQ(announcements, 0);
    wait(2);
    // Three OnBool calls on two sites lead to a single message, which comes later than 0.9 seconds
    // after the last call.
    EXPECT_EQ(announcements, 1);

    // Boat stays shut although shop, the site before it, has been set. SetLevel(1) is what lets
    // both open.
    EXPECT_FALSE(sites.GetUnlock("boat") || sites.GetUnlock("doctor"));
    BuildingsDataManager::SetLevel(1);
    EXPECT_TRUE(sites.GetUnlock("boat") && sites.GetUnlock("doctor"));
    EXPECT_EQ(prefs::get_int("2_BuildUnLock1"), 1);
}

TEST_F(Rules, AStageOpensWhenTheOneBeforeItIsComplete) {
    Ship("map", "id worldId mapX unlockLevel lv\n1 1 0 0 0\n2 1 1 1 1\n3 1 2 1 1\n4 2 0 1 1");
    MapDataManager map;
    EXPECT_TRUE(map.GetUnlock(1));
    // Rows 2 and 3 share unlockLevel 1, so stage 2 needs both of them. Row 4 has that level too
    // but lies in world 2 and does not hold the stage back.
    map.GetItem(2)->SetIsUnLock(true);
    EXPECT_FALSE(map.GetUnlock(2));
    map.GetItem(3)->SetIsUnLock(true);
    EXPECT_TRUE(map.GetUnlock(2));
}

TEST_F(Rules, ANewWorldHasItsOwnRowsKeysAndRate) {
    Ship("world", "id baseRevenueRate\n1 1\n2 3\n3 2");
    Ship("miningMachine", "id upgradeCostGold miningEfficiency capacity\n1 1 10 100\n2 1 20 5000000000");
    ITableManager::LoadAll();  // Its managers are gone by the time of the message.
    // These references are taken in the first world and used after the move, so the same instances
    // must take on the rows and levels of the new one.
    const auto& lairs = MonsterLandDataManager::Instance();
    const auto& machine = MiningMachineDataManager::Instance();
    MainCityDataManager::SetMainCityData_LV(5);
    machine.SetMiningMachineData_LV(true);

    MoveToWorld(3);
    EXPECT_EQ(lairs.mMapGroups.begin()->second->worldId, 3);
    EXPECT_EQ(MainCityDataManager::Instance().Home_Rock(), BuildingsDataManager::Instance().OnRock("house"));
    EXPECT_EQ(machine.MiningMachine_Count(1), 0);
    machine.SetMiningMachineData_LV(true);
    // The rates of worlds 1 to 3 multiply to 1 * 3 * 2 = 6, and row 1 has an efficiency of 10,
    // which gives 60.
    EXPECT_EQ(machine.MiningMachine_Count(1), 60);
    // Level 9 is past the last row, so row 2 is used: 5,000,000,000 * 6. The result needs 64 bits.
    EXPECT_EQ(machine.MiningMachine_MaxzRock(9), 30'000'000'000);

    MainCityDataManager::SetMainCityData_LV(2);
    // The first world's key has no prefix while world 3 puts its number in front, so the old level
    // 5 is untouched.
    EXPECT_EQ(prefs::get_int("mainCityData_LV"), 5);
    EXPECT_EQ(prefs::get_int("3mainCityData_LV"), 2);
}

TEST_F(Rules, ARockNeverDrawsAGradeThatHasNoRow) {
    Ship("maincity", "id worldId lv WeightValue\n1 1 1 1,5;4,5");
    Ship("Mining", "id lv AdditionalDrop\n1 1 0\n2 2 0\n3 101 0\n4 102 0");
    MainCityDataManager::SetMainCityData_LV(1);
    // Grades 1 and 4 have equal weight, but 4 has no row and comes out as 2, the highest ordinary
    // grade, not as 101 or 102.
    EXPECT_THAT(Outcomes([] { return MainCityDataManager::Instance().Num_Rand(); }), ElementsAre(1, 2));
}

TEST_F(Rules, TasksAreDistinctEvenWhenFewAreOnOffer) {
    Ship("mysterious", "id worldId tabNum probability\n1 1 5 9\n6 1 5 0\n1 2 5 1");
    MysteriousDataManager tasks;
    tasks.DrawTasks();
    // World 1 offers two rows, so the one with probability 0 is taken as well. The row of world 2
    // stays out.
    ASSERT_EQ(tasks.taskDic.size(), 2u);

    const auto& rocks = tasks.taskDic.at(任务类型::清理矿堆);
    tasks.任务当前需求(任务类型::清理矿堆, 4);
    tasks.领取奖励(任务类型::清理矿堆);
    // Four of the five needed are in, so claiming the reward has no effect yet. Four more would
    // make 8, but the count stops at 5.
    EXPECT_FALSE(rocks.是否完成任务 || rocks.是否已经领取奖励);
    tasks.任务当前需求(任务类型::清理矿堆, 4);
    tasks.领取奖励(任务类型::清理矿堆);
    EXPECT_EQ(rocks.当前已采集, 5);
    EXPECT_TRUE(rocks.是否已经领取奖励);
}

TEST_F(Rules, ABigScanNeverHasASingleRareFind) {
    SubmarineDataManager submarine;
    const auto rare_finds_in_big_scan = [&] {
        const std::vector<int> finds = submarine.探索点出来数量();
        // Scans with fewer than four finds report 0. A big scan may do so too, so only the results
        // 1 and 2 tell anything.
        return finds.size() < 4 ? 0 : static_cast<int>(std::ranges::count_if(finds, [](int id) { return id > 1; }));
    };
    EXPECT_THAT(Outcomes(rare_finds_in_big_scan),
                testing::AllOf(testing::Contains(2), testing::Not(testing::Contains(1))));
    EXPECT_EQ(SubmarineDataManager::xunhuan(1, 0), 0);
}

TEST_F(Rules, HagglingGoesOnlyTowardBetterOffers) {
    Ship("shoprefuse", "id refuse refuse1\n1 5 0\n2 30 12.7");
    EXPECT_THAT(Outcomes([] { return ShopDataManager::Instance().On_Rand(4); }), ElementsAre(1, 2, 3));
    // A lower number is a better offer. Nothing lies below 1, so the answer is 99 instead of a
    // draw.
    EXPECT_EQ(ShopDataManager::Instance().On_Rand(1), 99);
    // 50 is past the last row, so row 2 serves, and its 12.7 is cut to 12. At miningLv 4 the other
    // column is read, which gives 30.
    EXPECT_EQ(ShopData_refuseManager::Instance().Onrefuse(50), 12);
    MiningMachineDataManager::Instance().miningLv = 4;
    EXPECT_EQ(ShopData_refuseManager::Instance().Onrefuse(2), 30);
}
