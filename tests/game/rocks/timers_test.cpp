/*
 * Sets the countdowns of the quarry scene, lets game time pass and reads back what is left and
 * which flags have changed. The managers are reached through shared instances, while the `timers`
 * object carries the scene, so destroying and instantiating it stands for closing and reopening
 * the game. The visitor's phase passes from one run to the next through a flag, the seconds left
 * and the moment of saving.
 */
#include "game/core/time/TimeTool.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/panels/props/UIProp.h"
#include "quarry.h"

TEST_F(Quarry, DoubleOreAddsUpTopsUpAndEndsWithItsScene) {
    TimeManagement& times = *TimeManagement::Instance;
    // The factor 60 turns the attribute into seconds, the unit of RocksTime and of wait.
    const float full = PropsToDropDataManager::Instance().Onattribute1(PropKind::rock_rate) * 60;
    times.SetRockTime(PropKind::rock_refresh);
    EXPECT_EQ(TimeManagement::RocksTimeRarc(), 0);

    times.SetRockTime(PropKind::rock_rate);
    wait(10.5f);
    times.SetPropTime();
    EXPECT_NEAR(times.RocksTime(), full + 0.5f, 0.05f);
    times.SetRockTime(PropKind::rock_rate);
    EXPECT_NEAR(times.RocksTime(), 2 * full + 0.5f, 0.05f);
    EXPECT_TRUE(UIProp::I().获得双倍);

    timers->destroy_now();
    EXPECT_FALSE(UIProp::I().获得双倍);
    EXPECT_EQ(TimeManagement::RocksTimeRarc(), 0);
}

TEST_F(Quarry, AResetCountdownNeverFires) {
    TimeManagement& times = *TimeManagement::Instance;
    // The reset has to cancel the two-second countdown, or it would set the flag before the check
    // at three seconds. The five-second one started after it still completes.
    times.潜水艇能源补充(2);
    times.潜水艇能源初始化();
    times.潜水艇能源补充(5);
    wait(3);
    EXPECT_FALSE(SubmarineDataManager::Instance().补充能源完成);
    wait(2.1f);
    EXPECT_TRUE(SubmarineDataManager::Instance().补充能源完成);
}

// A clock set back counts as no time, and no saved time left outlasts its phase, as one that ran ahead may save.
TEST_F(Quarry, TheVisitorsCycleIsTakenUpWhereTheSaveLeftIt) {
    const int stay = Global::Int(11) * 60, least_away = Global::Int(12) * 60, most_away = Global::Int(13) * 60;
    constexpr std::int64_t back_a_day = -86400, ten_years = 3650 * 86400, to_zero = -1700000000;
    // A stay with 100 seconds left, closed for 40, resumes with 60. An absence with 50 left,
    // closed for 60, is over, and the stay after it has its full length: the 10 seconds beyond are
    // not taken off.
    const struct {
        bool was_here;
        int left;
        std::int64_t closed_for;
        bool is_here;
        int least, most;
    } cases[] = {
        {true, 100, 40, true, 60, 60},
        {true, 100, 7200, false, least_away, most_away - 60},
        {false, 50, 20, false, 30, 30},
        {false, 50, 60, true, stay, stay},
        {true, 200, back_a_day, true, 200, 200},
        {true, ten_years + 151, -ten_years, true, stay, stay},
        {false, ten_years, -ten_years, false, most_away, most_away},
        {false, 100, to_zero, false, 100, 100},
    };
    SavedInt("Mysterious_time").Set(77);
    timers->destroy_now();
    EXPECT_EQ(SavedInt("Mysterious_time").Get(), 77) << "a world without a stall leaves the keys alone";

    SavedFlag("Mysterious_lv").Set(true);
    for (const auto& test : cases) {
        // The save is written after the old timers are gone and before the new ones are made,
        // since those take up their phase from it.
        GameTimePet::SetMysterious_End(test.was_here);
        SavedInt("Mysterious_time").Set(test.left);
        SavedTime("Mysterious_current").Set(TimeTool::ClientUTCNowSeconds() - test.closed_for);
        timers = instantiate("map/island_timers");
        step();
        EXPECT_EQ(GameTimePet::Mysterious_End(), test.is_here);
        EXPECT_GE(GameTimePet::Instance->Mysterious_num, test.least - 1);
        EXPECT_LE(GameTimePet::Instance->Mysterious_num, test.most);

        GameTimePet::Instance->OnStopMysterious();
        wait(1.2f);
        EXPECT_NE(GameTimePet::Mysterious_End(), test.is_here);
        timers->destroy_now();
    }
}

// A killed game runs no handler, so each phase must be in the save as soon as it begins.
TEST_F(Quarry, TheVisitorsPhaseIsSavedAsItBegins) {
    const auto expect_saved = [] {
        EXPECT_EQ(SavedInt("Mysterious_time").Get(), GameTimePet::Instance->Mysterious_num);
        EXPECT_EQ(SavedTime("Mysterious_current").Get(), TimeTool::ClientUTCNowSeconds());
    };
    GameTimePet::Instance->OnLongStart(true);
    expect_saved();
    // The wait moves the clock on, so a moment saved with the previous phase would fail the next
    // check.
    wait(5);
    GameTimePet::Instance->OnStopMysterious();
    expect_saved();
    GameTimePet::Instance->BeginAbsence();
    expect_saved();
}
