/*
 * Checks that the reward for a won battle is paid once, however the run ends. The reward is first
 * saved as owed under three keys, then moves to the account when it is claimed, when the battle is
 * left, or at the next start. Tests take a snapshot of the account after the win and compare the
 * difference with the reward from the battle's table row. Reopening the game then shows what was
 * really stored.
 */
#include "../ui/ui_test.h"
#include "game/battle/boats/BuildingHomeStone.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleTrip.h"
#include "game/data/Saved.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/panels/battle/UIBattle.h"
#include "game/panels/battle/UIBattleProgress.h"
#include "game/panels/battle/UIBattleVictory.h"
#include "game/world/map/CreateMap.h"
#include "platform/prefs.h"

using namespace game;

namespace {

struct Wallet {
    Amount gold, gems, ore;  ///< The ore of the battle's pot.

    // Copies the three amounts as they are now, so two snapshots can be subtracted to see what was
    // paid in between.
    static Wallet Now() {
        const Account& account = *DataManager::mAccount;
        return {account.TotalGold(), account.TotalGemstone(), account.battleTotalOrc()};
    }
    Wallet operator-(const Wallet& other) const { return {gold - other.gold, gems - other.gems, ore - other.ore}; }
    bool operator==(const Wallet&) const = default;
};

// The test library finds this by its name and uses it to print wallets in failure messages.
void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << wallet.gold << " gold, " << wallet.gems << " gems and " << wallet.ore << " ore";
}

constexpr const char* owed_keys[] = {"GoldInFlight", "GemstoneInFlight", "OreInFlight"};
constexpr float flight_seconds = 2;  // Of the coins and gems of a claimed reward, with room to spare.

// The values index the names in NameOf, so both lists must keep the same order.
enum class Ending { quit_on_the_panel, claim, claim_for_the_ad };

class Victory : public UiTest {
protected:
    /// The first battle's, `times` over.
    static Wallet Reward(int times) {
        const BattleData& row = *BattleDataManager::Instance().GetBattleData(1);
        // Gold and ore go through Revenue and gems do not, so the three cannot be compared with
        // the bare table row.
        return {WorldDataManager::Revenue(row.PassReward) * times, row.PassReward1 * times,
                WorldDataManager::Revenue(row.PassReward2) * times};
    }

    // Asks whether a key exists, not what it holds: a debt left behind as zero would still be
    // listed.
    static std::vector<std::string> Owed() {
        std::vector<std::string> owed;
        for (const char* key : owed_keys) {
            if (platform::prefs::has(key)) owed.push_back(key);
        }
        return owed;
    }

    void BootHome() {
        boot();
        ASSERT_TRUE(wait_until([] { return static_cast<bool>(CreateMap::Instance); }));
        // Gives rewards owed from an earlier run time to be paid before a test reads the account.
        wait(3);
    }

    /// Sails to the first battle as the dock does, wins it at once, and waits for the victory panel.
    void WinTheFirstBattle() {
        BootHome();
        // Comes before the battle is loaded, so that the trip starts with the pots already
        // switched.
        BuildingHomeStone::SwitchPots(true);
        BattleTrip::LoadBattle(BattleTrip::Way::boat);
        ASSERT_TRUE(wait_until([] { return BattleManger::Instance && UIBattleProgress::I().isShow(); }));
        wait(1);
        // Wins the battle without fighting it.
        BattleManger::Instance->金手指();
    }
};

class VictoryEnding : public Victory, public testing::WithParamInterface<Ending> {};

// Test names may hold only letters, digits and underscores, so each ending gets a plain name.
std::string NameOf(const testing::TestParamInfo<Ending>& info) {
    constexpr const char* names[] = {"QuitOnThePanel", "Claim", "ClaimForTheAd"};
    return names[static_cast<int>(info.param)];
}

}  // namespace

// A store that a quit on the victory panel left: the next level, and the reward owed.
TEST_F(Victory, TheNextStartPaysTheRewardThatARunLeftOwed) {
    // Unequal starting amounts show that the reward is added to what was there and does not
    // replace it. All of it is written before the boot that reads it.
    const Wallet before{27, 0, 20}, reward = Reward(1);
    SavedInt("FirstEnterGame").Set(1);
    SavedInt("BattleMangerLevel").Set(2);
    SavedFlag("BuildingHomeStoneisNeedShow").Set(true);
    SavedAmount("TotalGold").Set(before.gold);
    SavedAmount("battleTotalOrc").Set(before.ore);
    SavedAmount("GoldInFlight").Set(reward.gold);
    SavedAmount("GemstoneInFlight").Set(reward.gems);
    SavedAmount("OreInFlight").Set(reward.ore);
    BootHome();
    EXPECT_EQ(Wallet::Now() - before, reward) << "the ore goes to the battle's pot, as the claim's would";
    EXPECT_EQ(Owed(), std::vector<std::string>{});
    // The ore must not land in the home store instead of the battle's pot.
    EXPECT_EQ(DataManager::mAccount->HomeTotalOre(), 0);
}

TEST_P(VictoryEnding, TheRewardIsOwedWithTheNextLevelAndPaidOnceHoweverTheRunGoesOn) {
    WinTheFirstBattle();
    // Taken after the win but before any payment. Owed amounts are not part of the wallet, so the
    // difference later is exactly what was paid.
    const Wallet before = Wallet::Now();
    EXPECT_EQ(BattleManger::level(), 2);
    // Checked before any further wait, while the panel has not yet been awaited: a quit from here
    // on must find both the level and the debt.
    EXPECT_EQ(SavedAmount("GoldInFlight").Get(), Reward(1).gold) << "owed in the step that saves the level";
    EXPECT_EQ(SavedAmount("GemstoneInFlight").Get(), Reward(1).gems);
    EXPECT_EQ(SavedAmount("OreInFlight").Get(), Reward(1).ore);
    ASSERT_TRUE(wait_until([] { return UIBattleVictory::I().isShow(); }, 10));
    wait(1);

    int times = 1;
    switch (GetParam()) {
        case Ending::quit_on_the_panel: break;
        case Ending::claim:
            tap(UIBattleVictory::I(), "下一关");
            tap(UIBattleVictory::I(), "下一关");  // Once more, as the panel closes: it pays nothing.
            break;
        case Ending::claim_for_the_ad:
            tap(UIBattleVictory::I(), "双倍奖励");
            // No tap on the claim follows: the panel has to close by itself once the ad is over.
            ASSERT_TRUE(wait_until([] { return !UIBattleVictory::I().isShow(); }, 10)) << "the ad pays and claims";
            times = 2;
            break;
    }
    // After a claim the reward is in the account and no longer owed. On the open panel there is
    // nothing to wait for.
    if (GetParam() != Ending::quit_on_the_panel) {
        wait(flight_seconds);
        EXPECT_EQ(Wallet::Now() - before, Reward(times));
        EXPECT_EQ(Owed(), std::vector<std::string>{}) << "nothing is owed once the reward has landed";
    }

    // What the store keeps for the next start, which pays what is owed (the test before).
    quit_and_reopen();
    EXPECT_EQ(BattleManger::level(), 2);
    // The store holds the reward either as owed or as paid. Without a claim the wallet is
    // unchanged and the debt is whole; after a claim it is the other way round.
    if (GetParam() == Ending::quit_on_the_panel) {
        EXPECT_EQ(Wallet::Now(), before);
        EXPECT_EQ(SavedAmount("GoldInFlight").Get(), Reward(1).gold);
        EXPECT_EQ(SavedAmount("GemstoneInFlight").Get(), Reward(1).gems);
        EXPECT_EQ(SavedAmount("OreInFlight").Get(), Reward(1).ore);
    } else {
        EXPECT_EQ(Wallet::Now() - before, Reward(times));
        EXPECT_EQ(Owed(), std::vector<std::string>{});
    }
}

// The battle's own button leads home at any time, also in the seconds between the last blow and the victory panel.
TEST_F(Victory, ABattleLeftBeforeItsPanelPaysTheRewardOnceAsItIsLeft) {
    WinTheFirstBattle();
    const Wallet before = Wallet::Now();
    // Leaves without waiting for the victory panel, so leaving itself has to pay.
    tap(UIBattle::I(), "返回游戏");
    // Home is reached when the map exists and the battle is gone; one alone could be true halfway
    // through the change.
    ASSERT_TRUE(wait_until([] { return CreateMap::Instance && !BattleManger::Instance; }));
    wait(flight_seconds);
    EXPECT_FALSE(UIBattleVictory::I().isShow());
    EXPECT_EQ(Wallet::Now() - before, Reward(1)) << "the ore goes to the battle's pot, as the claim's would";
    EXPECT_EQ(Owed(), std::vector<std::string>{});

    quit_and_reopen();
    // Compared with the same snapshot as before the quit, so a second payment at the next start
    // would show as twice the reward.
    EXPECT_EQ(Wallet::Now() - before, Reward(1)) << "what the store keeps";
}

// Runs the parameterised test once for each of the three endings.
INSTANTIATE_TEST_SUITE_P(Endings, VictoryEnding,
                         testing::Values(Ending::quit_on_the_panel, Ending::claim, Ending::claim_for_the_ad), NameOf);
