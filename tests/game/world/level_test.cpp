/*
 * Boots the whole game inside a test fixture, drives it through the static members that the game's
 * own code uses, and checks what a player would see of a level: camera views, loading, saved time
 * and small scene components. The world tests go through `EnterWorld`, wait in game time and then
 * read the live view by its object's name. Two further tests build small scenes with `make`
 * instead and look at the components in them. Flags such as `Const::IsOpenInitCamera` are static,
 * so a test sets them before the scene load that is to read them.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/mining/actors/Player.h"
#include "game/ui/screens/UILoading.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/camera/RTCamera.h"
#include "game/world/map/CreateMap.h"
#include "support/game_test.h"

namespace game {
namespace {

class LevelTest : public GameTest {
protected:
    // `boot` returns before the map exists, so the wait comes between it and any use of
    // `CreateMap` or the cameras.
    void EnterWorld() {
        boot();
        ASSERT_TRUE(wait_until([] { return static_cast<bool>(CreateMap::Instance); }));
    }
    // Looked up afresh at each call, since a scene load in the middle of a test may replace the
    // manager and its object.
    static Ref<CameraDirector> Director() { return CameraManager::Instance->object().require<CameraDirector>(); }
    static std::string LiveView() { return Director()->live()->object().name(); }
};

TEST_F(LevelTest, ArrivingByBoatShowsNoLoadingScreenAndTheCamerasFindThePlayer) {
    EnterWorld();
    wait(5);
    CreateMap::是否乘坐船 = true;
    GlobalFunc::LoadScene("Game");
    // `wait_until` gives false only by running out, so a passing test spends the full three
    // seconds watching for the screen.
    EXPECT_FALSE(wait_until([] { return UILoading::I().isShow(); }, 3));
    EXPECT_EQ(scenes::active(), "StoneMiner1");
    EXPECT_EQ(Director()->live()->follow, Player::Instance->modelObj);
    // The flag serves one arrival: set before the load, it must be down again afterwards.
    EXPECT_FALSE(CreateMap::是否乘坐船);
}

TEST_F(LevelTest, TheLaterViewWinsAndTheEverydayOneReturns) {
    EnterWorld();
    wait(1);
    CameraManager& cameras = *CameraManager::Instance;
    // Switches one view, lets a single step pass so that the director can choose again, and
    // returns the name of the view now live.
    const auto after = [&](CameraType type, bool on) {
        cameras.SwithCamera(type, on, 1);
        step();
        return LiveView();
    };
    EXPECT_EQ(after(CameraType::新手引导镜头, true), "新手引导镜头");
    // `Home` is switched on second and still does not show, so the order of the calls does not
    // decide. It appears once the guide view is off.
    EXPECT_EQ(after(CameraType::Home, true), "新手引导镜头");
    EXPECT_EQ(after(CameraType::新手引导镜头, false), "Home");
    EXPECT_EQ(after(CameraType::Home, false), "HomeNormal");
    // Asking for `Normal` is refused, and its 7 must not reach the director: the blend stays at
    // the 1 second of the calls before.
    EXPECT_FALSE(cameras.SwithCamera(CameraType::Normal, true, 7));
    EXPECT_EQ(Director()->blend_seconds, 1);
}

TEST_F(LevelTest, TheOpeningViewPlaysOnceARunButNotOnTheFirstVisit) {
    // Polls for up to four seconds. The instance and the live view are tested first because either
    // may be absent while a scene loads, and `LiveView` dereferences both.
    const auto plays = [&] {
        return wait_until(
            [] { return CameraManager::Instance && Director()->live() && LiveView() == "家园初始化镜头"; }, 4);
    };
    boot();
    EXPECT_FALSE(plays());

    Const::IsOpenInitCamera = true;  // As in a new run.
    GlobalFunc::LoadScene("Game");
    EXPECT_TRUE(plays());
    wait(4);
    EXPECT_EQ(LiveView(), "HomeNormal");

    // The flag is not set again before this load, so the view stays away only if the load before
    // used the flag up.
    GlobalFunc::LoadScene("Game");
    EXPECT_FALSE(plays());
}

TEST_F(LevelTest, TheBackstopCountsPlayTimeAcrossPausesAndScenes) {
    // Stored before the boot, so that the world starts counting from 30 and not from zero.
    SavedTime("InterAdbaodishichang").Set(30);
    EnterWorld();
    const auto began = static_cast<int>(game_time());
    wait(10);
    away(600);
    // Both readings of the game time are cut to whole seconds, as the counter is. Had the count
    // begun at 2.7 and the time now been 12.9, the result would be 30 + 12 - 2 = 40.
    EXPECT_EQ(CreateMap::保底时长(), 30 + static_cast<int>(game_time()) - began);
    EXPECT_FALSE(DataManager::IsFirstPlayInst());

    // The table rows hold minutes: a row of 1.5 would give 90 seconds.
    const auto seconds_of = [](const char* row) { return to_int(Global::Float(row) * 60); };
    // Starts six seconds short of the limit. The two waits of 2 leave it unreached, and the 4
    // after them carry it past, which works only if the scene load between them does not restart
    // the count.
    SavedTime("InterAdbaodishichang").Set(seconds_of("adi_baoshou_time") - 6);
    wait(2);
    GlobalFunc::LoadScene("Game");
    wait(2);
    EXPECT_FALSE(CreateMap::IsOutInsterAdTime());
    wait(4);
    EXPECT_TRUE(CreateMap::IsOutInsterAdTime());

    CreateMap::重置保底时间();
    EXPECT_EQ(CreateMap::保底时长(), 0);
    // After the reset the second row sets the limit, so the count is placed one second below that
    // one and 1.1 seconds cross it.
    SavedTime("InterAdbaodishichang").Set(seconds_of("adi_baoshou_time2") - 1);
    EXPECT_FALSE(CreateMap::IsOutInsterAdTime());
    wait(1.1f);
    EXPECT_TRUE(CreateMap::IsOutInsterAdTime());
}

TEST_F(LevelTest, AReducedResolutionEndsWithItsObject) {
    const Ref<Object> rig = make(R"(return object "rig" {
        object "Eye" { Camera {} }, object "Quad" { RTCamera { mat = "#FFFFFF", quadTF = ref "." } } })");
    const Ref<Camera> eye = rig->at("Eye")->require<Camera>();
    rig->at("Quad")->require<RTCamera>()->SetResolution(0.5f);
    ASSERT_TRUE(eye->target);
    EXPECT_EQ(eye->target->size(), screen_size() / 2);
    EXPECT_NEAR(rig->at("Quad")->local_scale().x, 9.0f / 16, 0.01f);
    // Nothing steps between this and the next check, so the camera must be given back during the
    // destruction itself.
    rig->at("Quad")->destroy_now();
    EXPECT_FALSE(eye->target);
}

TEST_F(LevelTest, DecorationActsOnItsOwnObject) {
    // `min` equals `max` for the random height, which makes the draw certain. `Part1` starts
    // inactive, so the road must colour inactive parts too.
    const Ref<Object> set = make(R"(return object "set" {
        object "Tall" { scale = 2, RandHight { min = 3, max = 3 } },
        object "Wheel" { RotateObj {} },
        object "Ghost" { RenderMeshDisable {}, object "Part" { MeshRenderer {} } },
        object "Sparks" { Particles {}, ParticleSystemDepth { layer = "Popup", sortingOrder = 4 } },
        object "Watcher" { position = { 0, 5, 0 }, LookAtCamera { Player = ref "Wheel" } },
        object "Road" { RoadSetTex { surfaceColor = "#FF0000", roundColor = "#0000FF" },
                        each(3, function(i) return object("Part" .. i) { active = i > 1, MeshRenderer {} } end) },
    })");
    wait(1);
    // Only the height is replaced; the other two axes keep the scale of 2.
    EXPECT_EQ(set->at("Tall")->local_scale(), Vec3(2, 3, 2));
    EXPECT_NEAR(set->at("Wheel")->local_euler().z, 50, 1);
    EXPECT_FALSE(set->at("Ghost/Part")->require<MeshRenderer>()->enabled());
    EXPECT_EQ(set->at("Sparks")->require<Particles>()->sorting_layer, sorting_layer_index("Popup"));
    // The watcher hangs 5 above the wheel, so facing it means looking straight down.
    EXPECT_NEAR(set->at("Watcher")->forward().y, -1, 1e-3f);
    // Children count from 0: parts 0 and 2 take the red surface colour, part 1 the blue one, whose
    // red share is 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set->at("Road")->child(i)->require<MeshRenderer>()->material()->color.r, i % 2 == 0 ? 1 : 0) << i;
}

}  // namespace
}  // namespace game
