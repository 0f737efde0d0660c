/*
 * Tests how ore, gold and gems are earned and shown: the digging rate of mines, offline earnings,
 * and the dive reward from its roll to its payment. Where shipped tables matter, the expected
 * values are computed from the same tables, so retuning a number does not break a test. A dive
 * haul takes two routes here: it is handed to the panel directly, or read back from the save after
 * a restart. Either way it is claimed through the panel's own button and then checked against the
 * account totals.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/buildings/home/BuildingOfflineEarnings.h"
#include "game/buildings/mines/BuildingMine.h"
#include "game/core/Const.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/World.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/data/mining/GiantRockDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/panels/buildings/UIMining.h"
#include "game/panels/sea/DiveHaul.h"
#include "game/panels/sea/Line.h"
#include "game/panels/sea/UICollector.h"
#include "game/panels/sea/UISubmarine.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "support/game_test.h"

using namespace game;

// Loads saved data, tables and language before the test body. GoogleTest constructs the fixture
// anew for each test, so this happens once per test.
class Economy : public GameTest {
protected:
    Economy() {
        DataManager::InitAllData();
        ITableManager::LoadAll();
        LanguagesManager::Instance().InitLanguage();
        account().SetFirstEnterGame(1);
    }

    // Follows `mAccount` on each call instead of keeping a reference, so totals read after a
    // second `InitAllData` come from the account the pointer holds by then.
    static Account& account() { return *DataManager::mAccount; }
};

TEST(MineTick, FollowsTheRateInEveryBand) {
    const struct {
        float rate, seconds;
        int ore;
    } cases[] = {{30, 2, 1}, {59.5f, 1.008f, 1}, {90, 1, 1}, {120, 1, 2}, {599, 1, 9}, {600, 0.1f, 1}, {1200, 0.1f, 2}};
    for (const auto& test : cases) {
        EXPECT_FLOAT_EQ(BuildingMine::TickOf(test.rate).seconds, test.seconds) << test.rate;
        EXPECT_EQ(BuildingMine::TickOf(test.rate).ore, test.ore) << test.rate;
    }
    // A mine with no rate gets an endless interval, so its tick never comes due.
    EXPECT_TRUE(std::isinf(BuildingMine::TickOf(0).seconds));
}

TEST_F(Economy, EveryShippedMineLevelDigsWhatItsPanelPromises) {
    for (const auto* levels :
         {&MiningMachineDataManager::Instance().MiningArray, &GiantRockDataManager::Instance().MiningArray}) {
        for (const auto& [level, row] : *levels) {
            const float rate = row->Output().to_float();
            const BuildingMine::Tick tick = BuildingMine::TickOf(rate);
            // Turns the tick back into ore a minute. A rate of 120 survives (2 * 60 / 1), but 90
            // would come back as 60 because the tick drops the half ore, so a table row with such
            // a rate fails here.
            EXPECT_FLOAT_EQ(tick.ore.to_float() * 60 / tick.seconds, rate) << level;
        }
    }
}

TEST_F(Economy, OfflineEarningsGrowWithTheWeaponAndTheWorld) {
    const int chunks = Global::Int("OfflineEarningsCoin");
    account().SetWeaponData_LV(4);
    World::SetIndex(2);
    const int world_rate = WorldDataManager::Instance().GetAllItem().at(1).baseRevenueRate;
    // The weapon level multiplies the rate directly: level 4 counts four times. The row at 1 is
    // the one that world index 2 earns by.
    EXPECT_EQ(BuildingOfflineEarnings::OreAMinute(), 4 * world_rate * chunks);
    // This channel adds one to the weapon factor, making it 5. The second call must see the
    // change, so the channel cannot be fixed at the first use.
    SavedText("OtherChannel").Set(Const::theim);
    EXPECT_EQ(BuildingOfflineEarnings::OreAMinute(), (1 + 4) * world_rate * chunks);
}

TEST_F(Economy, TheRadarAlwaysFindsSixPlacesApart) {
    // The places are drawn at random, so one good draw proves little.
    for (int draw = 0; draw < 500; ++draw) {
        std::vector<int> slots = Line::坐标初始化(6, 18);
        ASSERT_EQ(slots.size(), 6u);
        // `adjacent_find` compares neighbours only, so the places must be in order first. A
        // difference below 2 means the same place twice or two side by side: 3 and 4 fail, 3 and 5
        // pass.
        std::ranges::sort(slots);
        EXPECT_EQ(std::ranges::adjacent_find(slots, [](int a, int b) { return b - a < 2; }), slots.end());
    }
    // At most nine of eighteen places can lie two apart, so a request for ten has to come back
    // short instead of searching forever.
    EXPECT_LT(Line::坐标初始化(10, 18).size(), 10u);
}

TEST_F(Economy, ABigHaulIsShownWholeAndPaidOnce) {
    CollectorDataManager& album = CollectorDataManager::Instance();
    // Owning this piece beforehand makes both copies in the haul duplicates.
    album.获得宝藏碎片("王国", 1);
    // Both amounts are beyond the range of a 32-bit integer, so a narrowing anywhere between the
    // haul and the account would show in the totals.
    DiveHaul haul{.num = 6'000'000'000, .coin = 5'000'000'000, .dim = 7, .lia = {}};
    haul.lia["沉船"] = {1, 2, 2};
    haul.lia["文明"] = {3};
    haul.lia["王国"] = {1, 1};
    // Both copies of a piece that comes twice are paid as duplicates, not just the second, hence 2
    // * for 沉船 2. It is worked out before the claim changes the album.
    const int duplicates = 2 * album.砖石("沉船", 2) + 2 * album.砖石("王国", 1);

    UISubmarine& panel = UISubmarine::I();
    panel.赋值奖励界面(haul);
    panel.探索完成区域();
    std::string badges;
    for (const Ref<Object>& entry : panel.mono()->FindGameObject("父物体")->children()) {
        // Takes the first letter of each active badge and a blank for an inactive one. An entry
        // with two badges lit would add a letter too many. 沉船 1 and 文明 3 give the two C's; the
        // four copies of repeated pieces give the D's.
        for (const char* badge : {"Image", "Chong", "Dui"}) badges += entry->at(badge)->is_active() ? badge[0] : ' ';
    }
    std::erase(badges, ' ');
    EXPECT_EQ(badges, "IIICDDCDD");  // Three amounts, then each piece as new or as a duplicate.

    // The second round opens the page and claims again. The totals below allow for a single
    // payment.
    for (int claim = 0; claim < 2; ++claim) {
        panel.探索完成区域();
        panel.mono()->Find<Button>("领取奖励")->click();
        wait(1);
    }
    EXPECT_EQ(account().TotalOre(), haul.num);
    EXPECT_EQ(account().TotalGold(), haul.coin);
    EXPECT_EQ(account().TotalGemstone(), haul.dim + duplicates);
    // The piece enters the album although both of its copies were paid out as duplicates.
    EXPECT_TRUE(album.是否获得过此物体("沉船", 2));
}

// The haul is saved with the finds when the dive starts, so quitting on the reward page rolls nothing anew.
TEST_F(Economy, TheRewardPageOfAnEarlierRunShowsAndPaysWhatThatRunRolled) {
    const std::vector<int> finds{2, 3, 4};
    SubmarineDataManager::OnStorage(finds);
    SubmarineDataManager::Set是否已使用(true);
    // A roll may give no gold or no gems. Rolling until both are above zero gives the page and the
    // account real amounts to compare.
    DiveHaul rolled;
    while (rolled.coin <= 0 || rolled.dim <= 0) rolled = DiveHaul::Roll(finds);
    rolled.Store();
    quit_and_reopen();
    // The restart leaves the data to be loaded again, and `account()` reads through the pointer
    // set here.
    DataManager::InitAllData();

    UISubmarine& panel = UISubmarine::I();
    panel.探索完成区域();
    const Ref<Object> entries = panel.mono()->FindGameObject("父物体");
    const Amount amounts[] = {rolled.num, rolled.coin, rolled.dim};
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(entries->at(fmt::format("{}/Image/Text", entry))->require<Text>()->text(),
                  UIOre::OnValue(amounts[entry]));
    }
    panel.mono()->Find<Button>("领取奖励")->click();
    wait(1);
    EXPECT_EQ(account().TotalOre(), rolled.num);
    EXPECT_EQ(account().TotalGold(), rolled.coin);
    // Nothing was put in the album before the dive, so no gems for duplicates come on top of
    // `dim`.
    EXPECT_EQ(account().TotalGemstone(), rolled.dim) << "each piece is new";
    for (const auto& [category, places] : rolled.lia) {
        EXPECT_TRUE(CollectorDataManager::Instance().是否获得过此物体(category, places.at(0))) << category;
    }
    // Claiming must also remove the saved haul, or the next start would offer it again.
    EXPECT_FALSE(DiveHaul::Stored()) << "paid once";
}

// A haul is what `Store` writes: every key, each amount a whole number of 0 or more, and pieces of the album.
TEST_F(Economy, AnUnreadableSavedHaulIsLoggedAndRolledAgain) {
    SubmarineDataManager::OnStorage({1});
    SubmarineDataManager::Set是否已使用(true);
    // Each text breaks one rule while the rest of it is valid or absent. The fourth has allowed
    // amounts of 0, so only place 9 can be at fault. The values `true` and 1.5 are there because a
    // lenient reader would turn them into 1.
    const char* unreadable[] = {
        R"({"num":-5,"coin":0,"dim":0,"lia":[]})",
        R"({"num":5,"coin":-1,"dim":1,"lia":[]})",
        R"({"num":5,"coin":1,"dim":-1,"lia":[]})",
        R"({"num":0,"coin":0,"dim":0,"lia":[{"name":"沉船","places":[9]}]})",
        "[1",
        "[]",
        "{}",
        R"({"num":5,"coin":1,"dim":1})",
        R"({"num":5,"coin":true,"dim":1,"lia":[]})",
        R"({"num":5,"coin":1.5,"dim":1,"lia":[]})",
        R"({"num":5,"coin":null,"dim":1,"lia":[]})",
        R"({"num":5,"coin":1,"dim":1,"lia":[{"places":[1]}]})",
        R"({"num":5,"coin":1,"dim":1,"lia":[{"name":"沉船","places":[1.5]}]})",
        R"({"num":5,"coin":1,"dim":1,"lia":[{"name":"沉船","places":[true]}]})",
    };
    for (const char* damaged : unreadable) {
        SavedText("Building_Submarine_haul").Set(damaged);
        EXPECT_FALSE(DiveHaul::Stored()) << damaged;
        // Exactly one warning is expected, and taking it empties the log for the next text.
        EXPECT_THAT(logged.take_warnings(), testing::ElementsAre(testing::HasSubstr("Building_Submarine_haul")))
            << damaged;
    }
    // The last damaged text is still saved at this point, so the page has to roll from the stored
    // finds and save the result.
    UISubmarine::I().探索完成区域();
    logged.take_warnings();
    const std::optional<DiveHaul> rolled = DiveHaul::Stored();
    ASSERT_TRUE(rolled) << "the new roll is saved";
    EXPECT_GT(rolled->num, 0) << "and shown and paid in place of an empty haul";
}

TEST_F(Economy, AStoryBubbleFitsItsScript) {
    // The height depends on the script as well as the length: ten Chinese characters need 200,
    // while 61 Latin letters need 186.
    const std::pair<std::string, float> cases[] = {
        {"每件藏品都有它的故事", 200}, {"Short.", 124}, {std::string(61, 'a'), 186}};
    for (const auto& [story, height] : cases) {
        UICollector::I().OnSendBtnClick(story);
        // The outer and inner boxes share the height and keep fixed widths of 600 and 560.
        EXPECT_EQ(UICollector::I().mono()->Find<Rect>("文本1")->size(), Vec2(600, height));
        EXPECT_EQ(UICollector::I().mono()->Find<Rect>("文本")->size(), Vec2(560, height));
    }
}

TEST_F(Economy, TheMiningPanelShowsAndItsButtonLeavesItOpen) {
    UIMining::I().Show();
    wait(0.5f);
    const Ref<Button> button = UIMining::I().mono()->Find<Button>("挖矿");
    ASSERT_TRUE(button->is_usable());
    button->click();
    // The label is read after the click, when the panel must still be open and showing its text.
    EXPECT_EQ(button->object().get_in_children<Text>()->text(), "Mine");
    UIMining::I().Hide();
    EXPECT_FALSE(button->is_usable());
}
