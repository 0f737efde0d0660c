/*
 * Follows the guidance that leads a new player around the island: the marker over a target, the
 * pointer on the screen, the building sites that appear in turn and the camera that visits them.
 * Each test arrives with a house of level 0, changes ore, level or site state directly, and waits
 * for the guide to react. Positions are compared with those of the real buildings, so the tests do
 * not depend on the map's layout.
 */
#include "engine/canvas/text3d.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/data/World.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/guide/RoadBuildings.h"
#include "game/world/guide/UINewhand1.h"
#include "game/world/guide/newHand.h"
#include "island.h"

namespace game {
namespace {

class Guide : public Island {
protected:
    // Gives an empty Ref when no site has that name, which the tests read as a site that is not up
    // yet.
    static Ref<Object> Site(std::string_view name) {
        for (const auto& site : find_all<RoadBuildings>()) {
            if (site->Nasme == name) return site->object();
        }
        return {};
    }
    static Ref<Object> Marker() { return find_object("Marker"); }
    static Ref<Object> Pointer() { return UINewhand1::I().mono()->FindGameObject("新手出现提示"); }
};

TEST_F(Guide, MarksANearTargetAndPointsAtAFarOne) {
    Arrive(0);
    EXPECT_FALSE(Site("shop"));
    const Vec3 house = BuildingHome::Instance->object().position();
    ASSERT_TRUE(Marker());
    EXPECT_GT(distance(flat(Marker()->position()), flat(house)), 3) << "without ore it leads to a rock";

    // With enough ore to finish the house, the house itself becomes the target.
    account().SetTotalOre(BuildingHome::Instance->Remaining());
    StandAt(house + Vec3(0, 0, -7.5f));
    wait(0.3f);
    EXPECT_LT(distance(Marker()->position(), house + Vec3(0, 3, 0)), 0.01f);
    EXPECT_FALSE(Pointer()->is_active());

    for (const float side : {-1.0f, 1.0f}) {
        // This spot is about 8.5 away from the house, against 7.5 before, which is far enough for
        // the pointer to replace the marker. Standing on either side shows that the lean changes
        // its sign with the direction.
        StandAt(house + Vec3(side * 3, 0, -8));
        wait(2);
        EXPECT_FALSE(Marker());
        ASSERT_TRUE(Pointer()->is_active());
        EXPECT_LT(Pointer()->at("GameObject")->up().x * side, 0) << "it leans toward the house";
    }
}

TEST_F(Guide, ASiteIsLockedUntilTheHouseIsHighEnough) {
    Arrive(0);
    sites().OnBool("house", true);
    wait(1.2f);
    const Ref<Object> shop = Site("shop");
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->require<BoxCollider>()->enabled());
    EXPECT_EQ(shop->at("UnbuildModel")->get_in_children<Text3D>()->text(), "Lv. 0/1");

    MainCityDataManager::SetMainCityData_LV(1);
    // The level was written straight into the data, so the message makes the sites look at it
    // again. The collider is checked without a step in between, so they have to answer within the
    // call.
    messages::send("RoadBuildingsShow");
    EXPECT_TRUE(shop->require<BoxCollider>()->enabled());
    StandAt(shop->position() + Vec3(-3, 0, -3));
    wait(2);
    ASSERT_TRUE(Marker());
    EXPECT_LT(distance(flat(Marker()->position()), flat(shop->position())), 0.01f);
}

TEST_F(Guide, LaterWorldsSendTheCameraInsteadOfTheArrow) {
    World::SetIndex(2);
    Arrive(0);
    EXPECT_FALSE(Marker());
    EXPECT_FALSE(Site("shop"));
    const auto camera = CameraManager::Instance->SwithCamera(CameraType::新手引导镜头, false, 0);
    // Noted before the visit, since the camera is shown by raising its priority and given back by
    // restoring this value.
    const int resting = camera->priority();

    Site("house")->require<RoadBuildings>()->OnVfo(true);
    wait(3.5f);
    EXPECT_TRUE(Site("shop"));
    EXPECT_GT(camera->priority(), resting);
    wait(3);
    EXPECT_EQ(camera->priority(), resting);
}

TEST_F(Guide, TheOlderArrowLeadsToTheHouseAndThenEnds) {
    Arrive(0);
    // Taken from newHand's own object, because other guides may have a marker of the same name.
    const Ref<Object> marker = newHand::Instance->object().at("Marker");
    newHand::Instance->OnGameStart();
    account().SetTotalOre(BuildingHome::Instance->Remaining());
    const Vec3 house = BuildingHome::Instance->object().position();
    StandAt(house + Vec3(0, 0, -4));
    wait(2);
    EXPECT_TRUE(marker->is_active());
    EXPECT_LT(distance(marker->position(), house + Vec3(0, 3, 0)), 0.01f);

    account().SetNewCount(2);
    wait(0.2f);
    EXPECT_FALSE(marker->is_active());
}

}  // namespace
}  // namespace game
