/*
 * Buys a road tile by walking the player into its zone, and checks the payment, the unlocking and
 * the camera's visit to it. FindRoad comes after Arrive, as it picks the placeholder from the
 * running map, and the other helpers work on what it found. Prices and states are read from the
 * tile's table row, which outlives the placeholder.
 */
#include "engine/render/virtual_camera.h"
#include "engine/scene/messages.h"
#include "game/data/world/MapDataManager.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/guide/RoadUnLock.h"
#include "game/world/guide/UINewhand1.h"
#include "game/world/map/MapPoint.h"
#include "island.h"

namespace game {
namespace {

class Road : public Island {
protected:
    /// The tile of the first stage that is a link in the chain of sites.
    void FindRoad() {
        for (const auto& placeholder : find_all<RoadUnLock>()) {
            const MapData* tile = placeholder->mapPoint->TableMapData();
            // The stage alone is not enough: the tile's id must also be a key in the site groups.
            // When several tiles match, the last one is kept.
            if (tile->lv != 1 || !sites().mMapGroups.contains(std::to_string(tile->id))) continue;
            road = placeholder;
            row = tile;
        }
        ASSERT_TRUE(road);
    }
    void Visit(Amount gold, float seconds) {
        // The gold is set before entering, because the zone starts to take it as soon as the
        // player is inside.
        account().SetTotalGold(gold);
        Enter(*road);
        wait(seconds);
        Leave();
    }
    void RaiseHouse() {
        MainCityDataManager::SetMainCityData_LV(1);
        messages::send("Home_Rock");
    }

    Ref<RoadUnLock> road;
    const MapData* row = nullptr;
};

TEST_F(Road, TakesWhatThereIsAndKeepsTheRemainder) {
    Arrive(1);
    FindRoad();
    row->SetCurrentCost(3'000'000'001);  // More than a float holds exactly.
    struct Case {
        Amount gold;
        float seconds;
        Amount gold_after, price_after;
    };
    // The price carries over from one visit to the next. No gold and a debt change nothing, then
    // 999,999,999 leaves 2,000,000,002, and 2,000,000,001 leaves 1. The last visit is cut short
    // after 0.1 seconds and still has to take the full sum.
    for (const Case& visit : {Case{0, 1, 0, 3'000'000'001}, Case{-5, 1, -5, 3'000'000'001},
                              Case{999'999'999, 4, 0, 2'000'000'002}, Case{2'000'000'001, 0.1f, 0, 1}}) {
        Visit(visit.gold, visit.seconds);
        EXPECT_EQ(account().TotalGold(), visit.gold_after);
        EXPECT_EQ(row->CurrentCost(), visit.price_after);
        EXPECT_FALSE(row->IsUnLock());
    }
}

TEST_F(Road, UnlocksOnceAndCountsAsBuiltAheadOfTheChain) {
    Arrive(1);
    FindRoad();
    int unlocks = 0;
    messages::listen("RoadUnLockShow", no_owner, [&] { ++unlocks; });
    row->SetCurrentCost(300);
    account().SetTotalGold(1000);
    Enter(*road);
    // A second entry while the player is already inside must not pay or unlock again: 1000 - 300
    // leaves 700, and the message comes once.
    road->on_trigger_enter(*Player::Instance->modelObj->require<Collider>());
    wait(3);
    EXPECT_EQ(account().TotalGold(), 700);
    EXPECT_TRUE(row->IsUnLock());
    EXPECT_FALSE(road);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(sites().OnBools(std::to_string(row->id)));
}

TEST_F(Road, WaitsForTheHouseAndGivesTheCameraBackWhenBoughtDuringItsVisit) {
    Arrive(0);
    FindRoad();
    // With the house at level 0 the visit takes no gold.
    Visit(1000, 2);
    EXPECT_EQ(account().TotalGold(), 1000);

    const auto camera = CameraManager::Instance->SwithCamera(CameraType::新手引导镜头, false, 0);
    const int resting = camera->priority();
    RaiseHouse();
    wait(1.2f);
    EXPECT_GT(camera->priority(), resting);
    EXPECT_TRUE(sites().镜头优先地块);
    // Removing the placeholders stands for a purchase, which also ends with the placeholder gone.
    // The camera has to come back although its target no longer exists.
    for (const auto& other : find_all<RoadUnLock>()) other->object().destroy();
    step(2);
    EXPECT_EQ(camera->priority(), resting);
    EXPECT_FALSE(sites().镜头优先地块);
    EXPECT_TRUE(UINewhand1::I().mono()->FindGameObject("新手箭头")->active_self());
}

}  // namespace
}  // namespace game
