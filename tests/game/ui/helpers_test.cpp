/*
 * Runs small canvas and camera helpers in a live scene and compares the positions, sizes, orders
 * and offsets they produce with worked numbers. A test builds its objects from a Lua description,
 * lets the scene advance with step or wait, then reads the result back from the components. The
 * helpers act during those steps, so an expectation placed before the step would see the initial
 * state. The canvas measures 1080 by 1920 units around its centre, while the screen measures 540
 * by 960 pixels.
 */
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "game/ui/helpers/ScreenFit.h"
#include "game/ui/helpers/UIAreaTool.h"
#include "game/ui/helpers/VisualHelpers.h"
#include "ui_test.h"

namespace game {
namespace {

class UiHelpers : public UiTest {
protected:
    // Parents the object to the main 2D canvas, for components that measure or sort themselves
    // against the canvas above them.
    static Ref<Object> on_canvas(std::string_view lua) {
        return make(lua, UIRoot::Instance().GetCanvasrRoot(UILayer::Canvas2DMain).FormTrans());
    }
};

class Hints : public UIBase {
public:
    Hints() {
        // The description has to be in place before LoadPrefab asks for it under the same path.
        assets::replace_description("UI/Hints", R"(local ui = import "kit/panel"
            return ui.panel { ui.node { control = "agent", size = 10 }, ui.node { control = "hint", w = 200, h = 100 } })");
        LoadPrefab("UI/Hints", UILayer::Canvas2DBase);
    }
};

TEST_F(UiHelpers, AHintFollowsItsTargetAndIsHeldAtTheEdge) {
    make(R"(return object "Camera" { position = { 0, 0, -20 }, Camera {} })");
    const Ref<Object> target = make(R"(return object "Target" { position = { 2, -2, 0 } })");
    Hints panel;
    const Ref<Rect> hint = panel.mono()->Find<Rect>("hint");
    const auto entry = std::make_shared<UIAreaTool::Areaparam>();
    entry->SetParam(panel, panel.mono()->Find<Rect>("agent"), hint, target);
    EXPECT_EQ(entry->rect, (Area{{-540, -960}, {540, 960}}));
    UIAreaTool::Instance().AddTarget(entry);
    step(2);
    EXPECT_EQ(hint->anchored_position(), Vec2(0)) << "its panel is hidden";

    panel.Show();
    step(2);
    // 105 is half the hint's width plus half the agent's size, 100 + 5, and 55 is 50 + 5 in the
    // same way.
    EXPECT_LT(distance(hint->anchored_position(), Vec2(105, -55)), 0.1f);
    EXPECT_FALSE(entry->isEnter);

    // 50 units to either side is far outside the view, so the hint stops where its whole box still
    // fits: 540 - 100 = 440 across and 960 - 50 = 910 up or down. isEnter is true while the hint
    // is held there, not while the target is in view.
    for (const float side : {-1.0f, 1.0f}) {
        target->set_position(Vec3(50, 50, 0) * side);
        step();
        EXPECT_LT(distance(hint->anchored_position(), Vec2(440, 910) * side), 0.1f);
        EXPECT_TRUE(entry->isEnter);
    }
}

TEST_F(UiHelpers, AMarkerStaysWhereItsTargetWasLastSeen) {
    const Ref<Object> root = make(R"(return object "Root" { object "Camera" { position = { 0, 0, -20 }, Camera {} },
        object "Target" { position = { 0, 2, 0 } }, object "Marker" {},
        Pos3DTo2D { target = ref "Target", ui = ref "Marker" } })");
    step();
    const Vec3 seen = Camera::main()->world_to_screen({0, 2, 0});
    // Destroyed at once, so that the next step already runs without a target.
    root->at("Target")->destroy_now();
    step();
    // Screen pixels count from a corner and the marker from the centre, hence half of 540 and half
    // of 960 are taken off.
    EXPECT_EQ(root->at("Marker")->local_position(), Vec3(seen.x - 270, seen.y - 480, 0));
}

TEST_F(UiHelpers, BackgroundsCoverTheCanvasAndKeepTheirShape) {
    const Ref<Object> wide = on_canvas(R"(return object "Wide" { BGScaler {} })");
    const Ref<Object> tall = on_canvas(R"(return object "Tall" { BGScaler { textureOriginSize = { 100, 400 } } })");
    step();
    // The larger of the two scales wins. For 100 by 400 these are 1080 / 100 = 10.8 and 1920 / 400
    // = 4.8, which gives 1080 by 4320. Without a given size the background comes out twice as wide
    // as high.
    EXPECT_EQ(wide->require<Rect>()->size(), Vec2(3840, 1920));
    EXPECT_EQ(tall->require<Rect>()->size(), Vec2(1080, 4320));
}

TEST_F(UiHelpers, InnerCanvasesAndParticlesSortAboveTheirCanvas) {
    const Ref<Object> inner = on_canvas(R"(return object "Inner" { Canvas {}, CanvasAutoSet { NeedAdd = true },
        object "Sparks" { Particles {}, ParticleSystemDepthAuto {} } })");
    step();
    const int outer = Canvas::of(*inner->parent())->sorting_order;
    EXPECT_EQ(inner->require<Canvas>()->sorting_order, outer + 1);
    EXPECT_EQ(inner->at("Sparks")->require<Particles>()->sorting_order, outer + 2);
}

TEST_F(UiHelpers, TheScreenIsCapturedOnce) {
    const Ref<Object> holder = on_canvas(R"(return object "Shot" { Image {}, ScreenShotter {} })");
    step(2);
    EXPECT_EQ(holder->require<Image>()->picture()->size(), Int2(540, 960));
    EXPECT_FALSE(holder->get<ScreenShotter>());
}

TEST_F(UiHelpers, AStarPopsOverItsEmptyOneUnlessItIsTakenBack) {
    const Ref<Object> root = on_canvas(R"(return object "Rating" { object "Empty" { Image {} },
        object "Full" { Image { enabled = false } }, ComStar { starBg = ref "Empty", star = ref "Full" } })");
    const Ref<ComStar> star = root->require<ComStar>();
    const Ref<Image> empty = root->at("Empty")->require<Image>(), full = root->at("Full")->require<Image>();
    star->ActiveStar(true);
    step(3);
    // Taken back in the middle of the pop. The wait then gives a leftover animation time to switch
    // the full star on again, which must not happen.
    star->ActiveStar(false);
    wait(0.5f);
    EXPECT_TRUE(empty->enabled() && !full->enabled());

    star->ActiveStar(true);
    wait(0.5f);
    EXPECT_TRUE(full->enabled() && !empty->enabled());
    EXPECT_EQ(full->alpha(), 1);
    EXPECT_EQ(full->object().local_scale(), Vec3(1));
}

TEST_F(UiHelpers, TexturesScrollEverySecondStepAndWrap) {
    const Ref<Object> belt = make(R"(return object "Belt" { UVMover { horizontalSpeed = 0.01, verticalSpeed = -0.01 },
        MeshRenderer { material = { texture = "pictures/ui/disc" } } })");
    // A reference, so the later checks read the current offset without fetching it again.
    const Vec2& offset = belt->require<MeshRenderer>()->material()->texture_offset;
    step(20);
    EXPECT_LT(distance(offset, Vec2(0.1f, -0.2f)), 1e-4f);
    // 310 steps make 155 moves of 0.01, and 1.55 wraps to 0.55.
    step(290);
    EXPECT_NEAR(offset.x, 0.55f, 1e-3);
}

TEST_F(UiHelpers, TheDollyFollowsAnObjectAcross) {
    const Ref<Object> runner = make(R"(return object "Runner" { position = { 4, 0, 0 },
        object "Lens" { VirtualCamera { dolly = { track = { { 0, 0, 0 }, { 1, 0, 0 } } } } },
        SetPathPos { camerbase = ref "Lens" } })");
    step();
    EXPECT_EQ(runner->at("Lens")->require<VirtualCamera>()->dolly->position, 0.75f);
}

}  // namespace
}  // namespace game
