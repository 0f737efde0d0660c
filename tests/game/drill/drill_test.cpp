/*
 * Checks the drilling field in a running scene: curved flights, the bag of stones, the super drill
 * and the refilling of an emptied field. Most tests boot the game, let it run for a while and then
 * look at objects and preferences. Preferences that describe an earlier run are written before
 * boot, because the field reads them while it is set up.
 */
#include "engine/scene/scene.h"
#include "game/data/DataManager.h"
#include "game/mining/drill/BuildingBlock.h"
#include "game/mining/drill/BuildingBlockBag.h"
#include "game/mining/drill/BuildingVehicle.h"
#include "game/world/Bezier.h"
#include "platform/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using Drill = GameTest;

TEST_F(Drill, ACurveEndsOnceAndNeverAtNaN) {
    const auto at = [](Vec3 place) {
        const Ref<Object> point = Object::create("point");
        point->set_position(place);
        return point;
    };
    const std::vector<Ref<Object>> points{at({0, 0, 0}), at({2, 4, 0}), at({4, 0, 0})};
    const struct {
        float seconds;
        int point_count;
        Vec3 after_half_a_second;
    } cases[] = {{1, 3, {2, 2, 0}}, {0, 3, {4, 0, 0}}, {1, 2, {9, 9, 9}}};
    for (const auto& test : cases) {
        int ends = 0;
        const Ref<Bezier> flight = at({9, 9, 9})->add<Bezier>();
        flight->controlPoints.assign(points.begin(), points.begin() + test.point_count);
        flight->timeLength = test.seconds;
        flight->action = [&ends] { ++ends; };
        step(31);
        EXPECT_LT(distance(flight->object().position(), test.after_half_a_second), 1e-3f) << test.seconds;
        // The action refers to a counter that dies with this pass of the loop, so the flight has
        // to finish here. The extra second also shows that the end is not reported twice.
        wait(1);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Drill, TheBagGrowsByLayersAndUnloadsOnlyStones) {
    boot();
    wait(5);
    BuildingBlockBag& bag = *BuildingBlockBag::Instance;
    const Ref<Object> first = bag.GetTranPoint();
    Ref<Object> last;
    for (int i = 0; i < BuildingBlockBag::objIndxMax; ++i) last = bag.GetTranPoint();
    // One layer holds objIndxMax places, so the next place is right above the first, 0.25 higher.
    EXPECT_EQ(last->local_position(), Vec3(first->local_position().x, 0.25f, first->local_position().z));

    // This object sits at a place in the bag but carries no stone component, so unloading must
    // leave it alone.
    const Ref<Object> stray = Object::create("start of a flight", first);
    std::vector<Ref<Object>> stones;
    for (int i = 0; i < 5; ++i) {
        stones.push_back(Object::create("stone", bag.GetTranPoint()));
        const Ref<BuildingBlockStone> stone = stones.back()->add<BuildingBlockStone>();
        stone->StoneValue = 0.9f;
        stone->ore = bag.Settle(stone->StoneValue);
    }
    // The third and the fifth pay; the others fill the pool.
    EXPECT_EQ(platform::prefs::get_string("StoneOreInFlight"), "2");
    bag.PushPlayerBag();
    wait(2);
    EXPECT_TRUE(stray);
    EXPECT_EQ(std::ranges::count(stones, nullptr), 5);
    EXPECT_EQ(DataManager::mAccount->TotalOre(), 2);
    // The key has to go once the ore is paid, or the next set-up of the field would pay it again.
    EXPECT_FALSE(platform::prefs::has("StoneOreInFlight"));
}

TEST_F(Drill, OreOwedByStonesThatNeverLandedIsPaidWhenTheFieldIsSetUp) {
    platform::prefs::set_string("StoneOreInFlight", "7");
    boot();
    wait(5);
    EXPECT_EQ(DataManager::mAccount->TotalOre(), 7);
    EXPECT_FALSE(platform::prefs::has("StoneOreInFlight"));
}

TEST_F(Drill, ASecondSuperDrillExtendsTheFirst) {
    boot();
    wait(5);
    const Ref<Object> super = BuildingVehicle::Instance->object().at("Ground/Roller/Axle/Spin/Super");
    BuildingVehicle::Instance->ExtendSuperDrill(2);
    wait(1);
    BuildingVehicle::Instance->ExtendSuperDrill(2);
    // The first drill would end at 2 seconds, and the second call moves that to 4. The checks fall
    // at 3.8 and 4.2, so a timer merely restarted at 1 second, ending at 3, would fail the first
    // one.
    wait(2.8f);
    EXPECT_TRUE(super->active_self());
    wait(0.4f);
    EXPECT_FALSE(super->active_self());
}

TEST_F(Drill, ADoneFieldWithoutAStoredStartCountsFromNow) {
    platform::prefs::set_int("stoneBreakOver1", 1);
    platform::prefs::set_int("7BuildingBlock1", 0);
    boot();
    wait(10);
    // If the absent start were read as zero, the wait would seem long over and the blocks would be
    // back by now.
    EXPECT_TRUE(find_all<BuildingBlock>().empty());
    EXPECT_TRUE(wait_until([] { return platform::prefs::get_int("stoneBreakOver1") == 0; }, 200));
    EXPECT_GT(find_all<BuildingBlock>().size(), 400u);
    // The refill also resets the stored state of single blocks, here from 0 to 1, so they are not
    // left out at the next start.
    EXPECT_EQ(platform::prefs::get_int("7BuildingBlock1"), 1);
}

TEST_F(Drill, AStartThatAClockSetBackLeftAheadCountsFromNow) {
    platform::prefs::set_int("stoneBreakOver1", 1);
    // The stored start lies 3650 days after 1700000000. Taken as it is, it would keep the field
    // empty far beyond the limit of 200 below.
    platform::prefs::set_string("stoneBreakOvertime1", std::to_string(1700000000 + 3650 * 86400));
    boot();
    EXPECT_TRUE(wait_until([] { return platform::prefs::get_int("stoneBreakOver1") == 0; }, 200));
}

}  // namespace
}  // namespace game
