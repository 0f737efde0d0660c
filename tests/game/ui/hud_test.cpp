/*
 * Follows gems, gold and ore from the HUD's calls into the saved account, and checks the labels,
 * chests and red dot that depend on them. Some calls credit at once, while rewards that fly across
 * the screen are credited on arrival, so those tests wait in game time. The account is shared
 * through DataManager, and constructing another UIOre stands for the next run of the app, which
 * pays out whatever was still flying. The fixture must prepare the table and the save before the
 * HUD is first shown.
 */
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/data/World.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UITips.h"
#include "ui_test.h"

namespace game {
namespace {

class Hud : public UiTest {
protected:
    /// Opens the HUD on a first run with that starting money.
    UIOre& open(const std::string& start_money = "0,0,0") {
        // Copies the table line by line and rewrites the row whose second cell is "startmoney",
        // keeping its first cell. The new text has to be stored before load_save and the HUD read
        // it.
        std::string table;
        for (const std::string& line : TableParser::Lines(assets::text("Tables/Global"))) {
            const std::vector<std::string> cells = split(line, '\t');
            const bool replaced = cells.size() > 1 && cells[1] == "startmoney";
            table += (replaced ? cells[0] + "\tstartmoney\t" + start_money : line) + "\n";
        }
        assets::replace_text("Tables/Global", table);
        load_save();
        MainCityDataManager::SetHome_newhead(false);
        UIOre::I().Show(true);
        return UIOre::I();
    }

    static Account& save() { return *DataManager::mAccount; }
    // Gems, gold, ore: the same order as in the startmoney cell.
    static std::array<Amount, 3> gems_gold_ore() {
        return {save().TotalGemstone(), save().TotalGold(), save().TotalOre()};
    }
};

TEST_F(Hud, AmountsAreCutToOneDecimal) {
    // Digits are cut, not rounded: 1999 gives 1.9K and 999,999 stays at 999.9K instead of becoming
    // 1M. A zero decimal is dropped, so 1050 reads 1K. Each suffix stands for another factor of
    // 1000, with aa following T at 10^15 and bb at 10^18. Negative amounts are written out in
    // full.
    const std::pair<Amount, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-2'500'000, "-2500000"},
        {1000, "1K"},
        {1050, "1K"},
        {1999, "1.9K"},
        {999'999, "999.9K"},
        {1'100'000, "1.1M"},
        {1'500'000'000, "1.5B"},
        {2'000'000'000'000, "2T"},
        {3'500'000'000'000'000, "3.5aa"},
        {1'000'000'000'000'000'000, "1bb"},
        {Amount::max(), "9.2bb"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(UIOre::OnValue(amount), expected);
}

TEST_F(Hud, StartingMoneyIsGrantedOnce) {
    const UIOre& hud = open("1,2000,3");
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{1, 2000, 3}));
    EXPECT_EQ(text(hud, "砖石") + " " + text(hud, "总金币") + " " + text(hud, "总矿石"), "1 2K 3");

    save().SetTotalGold(7);
    // A second grant would bring back the 2000 gold.
    const UIOre of_the_next_run;
    EXPECT_EQ(save().TotalGold(), 7);
}

TEST_F(Hud, MalformedStartingMoneyGivesTheDefault) {
    // One unreadable part discards all three, so the two valid nines are not used either.
    open("9,lots,9");
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{0, 50, 0}));
    EXPECT_TRUE(contains(join(logged.take_warnings(), "\n"), "startmoney"));
}

TEST_F(Hud, CreditsReachTheSaveWithoutABackpackAndGainLabelsTakeTurns) {
    UIOre& hud = open();
    const auto labels = hud.mono()->FindAll<Text>("矿石文本");
    // One gain more than there are labels, so the last one comes round to the first label. With
    // four labels that is +5 over +1, while the second keeps +2. The gains add up to 15, and the
    // -20 after them brings the ore to -5 without taking a label.
    for (std::size_t gain = 1; gain <= labels.size() + 1; ++gain) hud.OnFlushRock(gain);
    hud.OnFlushRock(-20);
    hud.OnGold(1500);
    step();
    EXPECT_EQ(labels[0]->text(), "+5");
    EXPECT_EQ(labels[1]->text(), "+2");
    EXPECT_EQ(labels[0]->alpha(), 1);
    EXPECT_EQ(hud.mono()->FindAll<Text>("金币文本")[0]->text(), "1.5K");
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{0, 1500, -5}));
    wait(1);
    EXPECT_EQ(labels[0]->alpha(), 0);
}

TEST_F(Hud, GemsCannotGoBelowZero) {
    UIOre& hud = open("5,0,0");
    EXPECT_FALSE(hud.OnTotalGemstone(-6));
    EXPECT_EQ(text(UITips::I(), "提示"), "Not enough gems");
    // Spending exactly what is there is allowed; only the sixth gem was too many.
    EXPECT_TRUE(hud.OnTotalGemstone(-5));
    EXPECT_EQ(save().TotalGemstone(), 0);
}

TEST_F(Hud, FallingShortArmsAChestUnlessOneLiesThere) {
    UIOre& hud = open("5,100,0");
    TimeManagement island;
    TimeManagement::Instance = island;
    // Gold chest first, gem chest second, copied afresh at each call.
    const auto armed = [&] { return std::pair(island.金币宝箱掉落, island.砖石宝箱掉落); };

    EXPECT_FALSE(hud.TotalGemstoneBool(-6));
    EXPECT_EQ(armed(), std::pair(false, true));
    // Arming one chest disarms the other. An amount that can be paid clears the flag of its own
    // currency only, which is why the gold flag outlives the gem call below.
    EXPECT_FALSE(hud.TotalGoldBool(-101));
    EXPECT_EQ(armed(), std::pair(true, false));
    EXPECT_TRUE(hud.TotalGemstoneBool(-5));
    EXPECT_EQ(armed(), std::pair(true, false));
    EXPECT_TRUE(hud.TotalGoldBool(-100));
    EXPECT_EQ(armed(), std::pair(false, false));

    // With one chest of each kind already lying there, the same shortfalls arm nothing.
    PropsToDropDataManager::Instance().PropsGold = PropsToDropDataManager::Instance().PropsDGemstone = 1;
    hud.TotalGoldBool(-101);
    hud.TotalGemstoneBool(-6);
    EXPECT_EQ(armed(), std::pair(false, false));

    hud.OnWork(false);
    hud.TotalGoldBool(-101);
    EXPECT_TRUE(island.金币宝箱掉落);
}

TEST_F(Hud, RewardsAreCreditedAsTheyArriveInGameTime) {
    UIOre& hud = open();
    // Negative amounts add nothing to the totals below.
    hud.OnGold(-1, -1);
    hud.OnGold(10, 7);
    hud.OnGold(0, 100);
    // With game time stopped, a whole second of waiting brings no reward closer.
    set_time_scale(0);
    wait(1);
    set_time_scale(1);
    wait(0.45f);
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{0, 0, 0}));
    // After 0.6 s the 10 gold and the 100 gems sent without gold have landed. The 7 gems sent
    // along with gold follow their gold and land before 0.75 s.
    wait(0.15f);
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{100, 10, 0}));
    wait(0.15f);
    EXPECT_EQ(save().TotalGemstone(), 107);
}

TEST_F(Hud, WhatIsStillInTheAirIsPaidOnceByTheNextRun) {
    UIOre& hud = open();
    hud.OnGold(1, 2);
    hud.Onve3(4);
    wait(1);
    hud.OnGold(10, 20);
    hud.Onve3(100);
    hud.Onve3(200);
    // Too short for the second batch to land, so only the first has been credited: 2 + 4 gems and
    // 1 gold.
    step(2);
    EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{6, 1, 0}));

    // Each run of the app makes a HUD of its own.
    for (int run = 0; run < 2; ++run) {
        const UIOre next_run;
        // 6 + 20 + 100 + 200 gems and 1 + 10 gold. The second pass would show more if the first
        // had not cleared what was owed.
        EXPECT_EQ(gems_gold_ore(), (std::array<Amount, 3>{326, 11, 0}));
    }
}

TEST_F(Hud, EveryGemFlightCreditsItsOwnAmountEvenWhileHidden) {
    UIOre& hud = open();
    // Each amount fills its own digit of the sum, so a flight that is lost or paid twice shows in
    // 111.
    for (const int gems : {1, 10, 100}) {
        hud.Onve3(gems);
        step(3);
    }
    EXPECT_TRUE(hud.mono()->FindGameObject("砖石物体1")->is_active());
    EXPECT_EQ(save().TotalGemstone(), 0);
    hud.Hide();
    wait(0.7f);
    EXPECT_EQ(save().TotalGemstone(), 111);
    // The object's own flag is asked for, because the panel around it is hidden by now.
    EXPECT_FALSE(hud.mono()->FindGameObject("砖石物体")->active_self());
}

TEST_F(Hud, TheRedDotShowsOnceTheNextWorldIsInReach) {
    const Ref<Object> dot = open().mono()->FindGameObject("世界按钮红点");
    const auto& worlds = WorldDataManager::Instance().GetAllItem();
    // One level short keeps the dot off, and exactly the required level turns it on. The HUD looks
    // again when the message arrives.
    for (const int short_by : {1, 0}) {
        MainCityDataManager::SetMainCityData_LV(worlds.at(1).houseLevel - short_by);
        messages::send("Home_Rock");
        EXPECT_EQ(dot->is_active(), short_by == 0);
    }
    // The last world has no next one, so the level reached above no longer matters.
    World::SetIndex(worlds.back().id);
    messages::send(World::changed_message);
    EXPECT_FALSE(dot->is_active());
}

}  // namespace
}  // namespace game
