/*
 * Checks how battle entries are used up and come back as real time passes. Tests write the stored
 * count and start time directly, then compare what the entries report and store. The stock holds
 * at most three, and each world has its own.
 */
#include "game/panels/battle/BattleEntries.h"

#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/table/TableManager.h"
#include "support/game_test.h"

using namespace game;

namespace {

class Entries : public GameTest {
protected:
    Entries() {
        ITableManager::LoadAll();
        DataManager::InitAllData();
    }

    // Stores the start of the wait as now minus the seconds waited, so a negative wait puts it in
    // the future, as a clock set back does.
    static void Save(int count, std::int64_t waited) {
        SavedInt("CurrentEnterBattleCount1").Set(count);
        SavedTime("EnterbattleTime1").Set(TimeTool::ClientUTCNowSeconds() - waited);
    }
};

}  // namespace

TEST_F(Entries, ComeBackByTheWallClock) {
    const std::int64_t period = BattleEntries::Interval();
    // An entry comes back per full period: 2 * period + 60 from zero gives two entries and leaves
    // 60 s on the wait. A full stock of 3 drops the remainder, and a start in the future gives
    // nothing and begins the wait anew.
    const struct {
        const char* what;
        int count;
        std::int64_t waited;
        int count_after;
        std::int64_t waited_after;
    } cases[] = {
        {"too early", 1, period - 1, 1, period - 1},
        {"on the second", 1, period, 2, 0},
        {"the rest carries over", 0, 2 * period + 60, 2, 60},
        {"a full stock saves nothing up", 2, period + 60, 3, 0},
        {"years", 0, 1'600'000'000, 3, 0},
        {"the clock was set back", 2, -10 * period, 2, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Save(each.count, each.waited);
        EXPECT_EQ(BattleEntries::Refill(), each.count_after - each.count);
        EXPECT_EQ(BattleEntries::Count(), each.count_after);
        EXPECT_EQ(SavedTime("EnterbattleTime1").Get(), TimeTool::ClientUTCNowSeconds() - each.waited_after);
    }
}

TEST_F(Entries, OnlyTheFirstOneUsedStartsTheWait) {
    // The stock is full, so the 1000 s do not count and the first use starts the wait at 0. The
    // second use leaves the 100 s alone.
    Save(3, 1000);
    BattleEntries::Use();
    EXPECT_EQ(BattleEntries::Waited(), 0);
    away(100);
    BattleEntries::Use();
    EXPECT_EQ(BattleEntries::Waited(), 100);
    EXPECT_EQ(BattleEntries::Count(), 1);
}

TEST_F(Entries, EachWorldHasItsOwnThree) {
    BattleEntries::Grant();
    BattleEntries::Use();
    EXPECT_EQ(BattleEntries::Count(), 2);
    World::SetIndex(2);
    EXPECT_EQ(BattleEntries::Count(), 3);
}
