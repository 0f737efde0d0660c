/*
 * Checks how a cohort is drawn, kept and applied, using small tables that the tests put in place
 * of the shipped one. Preferences carry the choice from one simulated run to the next, so the runs
 * inside one test build on each other and cannot be reordered.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "game/core/resources/TextAssetManager.h"
#include "game/data/ChannelDataManager.h"
#include "platform/prefs.h"
#include "support/game_test.h"

using namespace game;
namespace prefs = platform::prefs;

namespace {

class Cohorts : public GameTest {
protected:
    static void Ship(const std::string& rows) {
        assets::replace_text("Tables/Channel", "Cohorts\nId\tName\tPercent\tPercentOldUser\ttable\n" + rows);
        TextAssetManager::Instance().UnloadAll();
    }

    /// The cohort in a new run of the app with these rows.
    std::string RunWith(const std::string& rows) {
        quit_and_reopen();
        Ship(rows);
        return ChannelDataManager().GetChannel();
    }
};

}  // namespace

TEST_F(Cohorts, ADrawStopsWhereTheSharesReachIt) {
    Ship("1\tA\t0.3\n2\tB\t0.6");
    const ChannelDataManager cohorts;
    // Shares add up in row order: 0.3 stops at A, 0.31 needs A and B together (0.9), and 0.95 is
    // beyond both.
    EXPECT_EQ(cohorts.RowAt(0.3f, &ChannelData::Percent)->Name, "A");
    EXPECT_EQ(cohorts.RowAt(0.31f, &ChannelData::Percent)->Name, "B");
    EXPECT_EQ(cohorts.RowAt(0.95f, &ChannelData::Percent), nullptr);
    EXPECT_EQ(RunWith("1\tA\t0\n2\tB\t0"), "A") << "shares that fall short give the first row";
}

TEST_F(Cohorts, OnlyAChangedSplitDrawsAgain) {
    EXPECT_EQ(RunWith("1\tA\t0\t0\n2\tB\t1\t0"), "B");
    EXPECT_EQ(prefs::get_string("ChannelString"), "A0B1");
    EXPECT_EQ(RunWith("1\tA\t0\t1\n2\tB\t1\t0"), "B") << "the old users' shares are no part of the split";
    // The split is now A1B0, but B's old-user share of 0.1 is above zero, so the user stays
    // although new users would get A.
    EXPECT_EQ(RunWith("1\tA\t1\t0.9\n2\tB\t0\t0.1"), "B") << "a cohort that keeps old users keeps this one";
    EXPECT_EQ(RunWith("1\tA\t0\t1\n2\tB\t1\t0"), "A") << "any other gives them up, by the old users' shares";

    prefs::set_string("CurrentApplicationVersion", "0.9");
    EXPECT_EQ(RunWith("1\tA\t0\t1\n2\tB\t1\t0"), "A") << "an update alone changes nothing";
    // The run before must leave 0.9 stored. Otherwise this changed split would be drawn by the old
    // users' shares and give A.
    EXPECT_EQ(RunWith("1\tA\t0\t1\n2\tC\t1\t0"), "C") << "after an update, the draw is that of a new user";
    EXPECT_NE(prefs::get_string("CurrentApplicationVersion"), "0.9");
}

TEST_F(Cohorts, TheFirstPairForATableRedirectsIt) {
    // Commas separate the pairs and a semicolon splits each into table and replacement.
    Ship("1\tA\t1\t1\tmap;first,Global;other,map;second");
    ChannelDataManager cohorts;
    EXPECT_EQ(cohorts.Redirect("map"), "first");
    EXPECT_EQ(cohorts.Redirect("pet"), "pet");

    ChannelDataManager::SetChannel("gone");
    EXPECT_EQ(cohorts.Redirect("map"), "map");
    EXPECT_THAT(logged.take_errors(), testing::ElementsAre("GetChannelData channel :gone"));
}
