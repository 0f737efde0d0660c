/*
 * Checks a camera's conversions and how a director moves it between virtual cameras. The shot with
 * the highest priority drives the one real camera, so tests steer by changing priorities and
 * stepping. The first step cuts straight to its shot; later changes blend over one second.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(distance(a, b), 0.02f)

class Cameras : public EngineTest {
protected:
    void SetUp() override {
        platform::device::facts().screen_size = {540, 960};
        rig = make(R"(return object "rig" {
            object "camera" { Camera {}, CameraDirector { blend_seconds = 1 } },
            object "hero" { position = {3, 2, 1} },
            object "a" { VirtualCamera { priority = 10 } },
            object "b" { position = {10, 0, 0}, VirtualCamera { priority = 9, field_of_view = 60 } },
            object "chase" { rotation = {50, 20, 0}, VirtualCamera {
                priority = 0, follow = ref "hero", distance = 20, screen_point = {0.5, 0.4}, damping = 0.5 } },
            object "rail" { VirtualCamera { priority = 0, dolly = { track = {{0, 0, 0}, {4, 0, 0}, {4, 8, 0}} } } },
        })");
        camera = Camera::main();
    }

    VirtualCamera& shot(std::string_view name) { return *rig->at(name)->require<VirtualCamera>(); }
    Vec3 eye() const { return camera->object().position(); }

    Ref<Object> rig;
    Ref<Camera> camera;
};

TEST_F(Cameras, ConversionsAgreeWithGeometryAndWithEachOther) {
    camera->lens.field_of_view = 90;
    // At 90 degrees the view reaches 10 up at depth 10, so a height of 5 lands at 480 + 240 = 720.
    // The third value is the depth, which is negative behind the camera.
    EXPECT_CLOSE(camera->world_to_screen({0, 5, 10}), Vec3(270, 720, 10));
    EXPECT_CLOSE(camera->world_to_screen({5, 0, 10}), Vec3(510, 480, 10));
    EXPECT_LT(camera->world_to_screen({0, 0, -3}).z, 0);

    camera->object().set_position({1, 20, -9});
    camera->object().set_euler({50, 30, 0});
    for (const bool orthographic : {false, true}) {
        camera->lens.orthographic = orthographic;
        const Vec3 point(4, 1, 6), on_screen = camera->world_to_screen(point);
        EXPECT_CLOSE(camera->screen_to_world(on_screen), point);
        // The ray is given the screen point without its depth, yet must pass through the world
        // point in both kinds of view.
        const Ray ray = camera->screen_ray(Vec2(on_screen));
        EXPECT_CLOSE(ray.origin + ray.direction * distance(ray.origin, point), point);
    }
}

TEST_F(Cameras, ATallScreenShowsTheSameWidth) {
    const float across = camera->world_to_viewport({2, 0, 10}).x;
    platform::device::facts().screen_size = {450, 1050};
    EXPECT_NEAR(camera->world_to_viewport({2, 0, 10}).x, across, 1e-4f);
}

TEST_F(Cameras, ABlendTakesItsTimeAndCanTurnBackWithoutAJump) {
    // Settles on "a" first; otherwise the change to "b" would be a cut and not a blend.
    step();
    shot("b").set_priority(11);
    wait(0.5f);
    EXPECT_CLOSE(eye(), Vec3(5, 0, 0));
    EXPECT_NEAR(camera->lens.field_of_view, 50, 0.1f);

    set_time_scale(0);
    wait(1);
    EXPECT_CLOSE(eye(), Vec3(5, 0, 0));
    set_time_scale(1);

    // Turning back starts a new blend from where the eye is, so one step later it is still close
    // to 5.
    shot("b").set_priority(9);
    step();
    EXPECT_CLOSE(eye(), Vec3(5, 0, 0));
    wait(1);
    EXPECT_CLOSE(eye(), Vec3(0));

    // The blend must also arrive when the shot it leaves is gone.
    rig->at("a")->destroy();
    wait(1.1f);
    EXPECT_CLOSE(eye(), Vec3(10, 0, 0));
}

TEST_F(Cameras, FramingHoldsItsTargetWithLagAndOutlivesIt) {
    const Ref<Object> hero = rig->at("hero");
    shot("chase").set_priority(20);
    step();
    EXPECT_CLOSE(camera->world_to_viewport(hero->position()), Vec3(0.5f, 0.4f, 20));

    const Vec3 before = eye();
    hero->set_position(hero->position() + Vec3(4, 0, 0));
    step();
    // Damping lets the eye cover just a part of the 4 units in one step; a second later it has
    // caught up.
    EXPECT_GT(eye().x, before.x + 0.1f);
    EXPECT_LT(eye().x, before.x + 2);
    wait(1);
    EXPECT_CLOSE(eye(), before + Vec3(4, 0, 0));

    hero->destroy_now();
    // Without its target the shot keeps its last framing, and moves of its own object still add to
    // it.
    rig->at("chase")->set_local_position({0, 0.5f, 0});
    step();
    EXPECT_CLOSE(eye(), before + Vec3(4, 0.5f, 0));
}

TEST_F(Cameras, ADollyRunsAlongItsTrackAndStopsAtTheEnds) {
    shot("rail").set_priority(20);
    // Positions are spread evenly over the track's pieces, not over its length: 0.25 of two pieces
    // is the middle of the first, x = 2, although the second is twice as long. Values outside 0 to
    // 1 stop at the ends.
    const std::pair<float, Vec3> cases[] = {{-1, {0, 0, 0}}, {0.25f, {2, 0, 0}}, {0.75f, {4, 4, 0}}, {3, {4, 8, 0}}};
    for (const auto& [position, place] : cases) {
        shot("rail").dolly->position = position;
        step();
        EXPECT_CLOSE(eye(), place) << position;
    }
}

}  // namespace
}  // namespace engine
