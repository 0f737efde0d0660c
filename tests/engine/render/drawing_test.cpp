/*
 * Draws small scenes and reads single pixels back to check what the renderer shows. A capture or
 * draw_frame() draws on demand, so a test can change something and look again without stepping.
 * Boxes stand for things in the world, and Overlay paints on the screen through a callback. Screen
 * points given to the helpers count up from the bottom left corner.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sun.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white, black{0, 0, 0};

testing::AssertionResult looks(Color seen, Color wanted, float tolerance = 0.03f) {
    // Alpha is left out; the distance between the red, green and blue values decides.
    if (length(rgb(seen) - rgb(wanted)) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the colour is " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// Paints the screen as a test tells it to.
struct Overlay : Renderer {
    bool on_screen() override { return true; }
    Bounds world_bounds() override { return {}; }
    void paint(Painter& painter) override { painting(painter); }
    std::function<void(Painter&)> painting;
};

void paint_square(Painter& painter, Vec2 corner, float side, Color color, const Paint& paint = {}) {
    const auto at = [&](float x, float y) {
        // The second texture coordinate runs down, so the square's bottom gets 1 and pictures
        // stand upright.
        return PaintVertex{Vec3(corner + Vec2(x, y) * side, 0), {x, 1 - y}, color};
    };
    const PaintVertex corners[] = {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
    painter.quads(paint, corners);
}

class Drawing : public EngineTest {
protected:
    void SetUp() override {
        platform::device::facts().screen_size = {271, 480};
        set_quality_level(2);
        // From 30 up, a view 50 degrees down meets the ground 30 / tan(50) = 25.2 ahead, so the
        // world's origin lies near the middle of the picture.
        camera = make(R"(return object "camera" {
            position = {0, 30, -25}, rotation = {50, 0, 0}, Camera { background = "#000000" } })")
                     ->get<Camera>();
    }

    static Ref<MeshRenderer> box(Vec3 center, Vec3 size, Color color, bool unlit = true) {
        const Ref<Object> object = Object::create("box");
        object->set_position(center);
        object->set_local_scale(size);
        const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
        renderer->set_mesh(cube_mesh());
        renderer->own_material().color = color;
        renderer->own_material().unlit = unlit;
        return renderer;
    }

    static Ref<Overlay> overlay(std::function<void(Painter&)> painting) {
        const Ref<Overlay> result = Object::create("overlay")->add<Overlay>();
        // The callback runs when a frame is drawn, so locals it holds by reference must outlive
        // the last capture.
        result->painting = std::move(painting);
        return result;
    }

    // Takes a new picture on each call. Its rows count from the top, hence the flip of y.
    static Color on_screen(int x, int y) { return capture_screen()->pixel(x, screen_size().y - 1 - y); }

    // Reads whatever covers the point in the picture, so a point inside a box gives the colour of
    // its outside.
    Color seen_at(Vec3 point) const {
        const Vec3 place = camera->world_to_screen(point);
        return on_screen(to_int(place.x), to_int(place.y));
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, AnIslandHasLightShadowFoamAndShallows) {
    const Color grass = Color::hex("#7CCB4E");
    // The island's top is at the sun's ground level, y = 2, and its shore at z = -4. The water is
    // read 0.12 from the shore for foam, 0.9 for shallows and 6 for the open sea.
    make(R"(return object "world" { Sun { ground_level = 2 }, object "sea" { position = {0, 1, 0}, Sea {} } })");
    box({0, 1, 0}, {8, 2, 8}, grass, false);
    box({-1, 3.5f, 0}, {1.5f, 3, 1.5f}, red, false);

    const Vec3 in_shadow(0.9f, 2, 0.4f);
    EXPECT_TRUE(looks(seen_at({-3, 2, -3}), grass, 0.05f));
    EXPECT_LT(seen_at(in_shadow).g, grass.g * 0.8f);
    EXPECT_LT(seen_at({-1, 3.5f, -0.75f}).r, seen_at({-1, 5, 0}).r) << "a wall is darker than a roof";
    EXPECT_GT(seen_at({0, 1, -4.12f}).r, 0.85f) << "foam";
    EXPECT_GT(seen_at({0, 1, -4.9f}).r, seen_at({0, 1, -10}).r + 0.08f) << "shallows";
    EXPECT_TRUE(looks(seen_at({0, 1, -10}), Color::hex("#2BB5D9"), 0.1f));

    // The lowest quality draws no shadow, so the grass has its full colour again.
    set_quality_level(0);
    EXPECT_TRUE(looks(seen_at(in_shadow), grass, 0.05f));
}

TEST_F(Drawing, EveryKindOfChangeToAMeshShowsInTheNextFrame) {
    const Ref<MeshRenderer> cube = box({0, 0, 0}, Vec3(2), red);
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), red));

    cube->object().set_position({4, 0, 0});
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), black));
    cube->own_material().color = white;
    EXPECT_TRUE(looks(seen_at({4, 0, 0}), white));

    Mesh& mesh = cube->own_mesh();
    mesh.colors.assign(mesh.positions.size(), green);
    mesh.changed();
    EXPECT_TRUE(looks(seen_at({4, 0, 0}), green));

    cube->object().set_local_scale(0);
    EXPECT_TRUE(looks(seen_at({4, 0, 0}), black));
    // The size comes back first, so that what hides the box now is its layer, which the mask
    // leaves out.
    cube->object().set_local_scale(2);
    cube->object().set_layer(layer_index("Hidden"));
    camera->culling_mask = layer_mask("Default");
    EXPECT_TRUE(looks(seen_at({4, 0, 0}), black));
}

TEST_F(Drawing, AMirroredMeshKeepsItsOutside) {
    box({-3, 0, 0}, {2, 2, 2}, white, false);
    box({3, 0, 0}, {-2, 2, 2}, white, false);
    // The boxes are lit, so a wrongly turned normal would show as a different shade.
    EXPECT_TRUE(looks(seen_at({3, 0, -1}), seen_at({-3, 0, -1}), 0.01f));
    EXPECT_TRUE(looks(seen_at({3, 1, 0}), seen_at({-3, 1, 0}), 0.01f));
}

TEST_F(Drawing, BlendedThingsGoFromFarToNearUnlessTheirOrderSaysOtherwise) {
    box({0, 2, -2}, Vec3(3), red.with_alpha(0.5f));
    const Ref<MeshRenderer> far = box({0, -2, 2}, Vec3(3), blue.with_alpha(0.5f));
    // The near red box goes last: black, then blue (0, 0, 0.5), then half red over it, (0.5, 0,
    // 0.25). With the higher sorting_order blue goes last, which gives (0.25, 0, 0.5).
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), {0.5f, 0, 0.25f}));
    far->sorting_order = 1;
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), {0.25f, 0, 0.5f}));
}

TEST_F(Drawing, HundredsOfPartsShareADrawCallAndUnseenFacesCostNothing) {
    // The remainder is the column and the whole-number quotient the row. The boxes have their own
    // materials and colours, yet share one call.
    for (int i = 0; i < 400; ++i) box({i % 20 * 0.4f - 4, 1, i / 20 * 0.4f - 4}, Vec3(0.2f), {i / 400.0f, 1, 0});
    const DrawStats stats = draw_frame();
    EXPECT_EQ(stats.draw_calls, 1);
    // The camera sees two or three faces of each cube, so 4 to 6 of its 12 triangles count.
    EXPECT_GE(stats.triangles, 400 * 4);
    EXPECT_LE(stats.triangles, 400 * 6);

    box({100, 0, 0}, Vec3(1), red);
    EXPECT_EQ(draw_frame().triangles, stats.triangles);
}

TEST_F(Drawing, PaintsAreGatheredOnlyWhereTheOrderDoesNotShow) {
    const auto icon = Texture::decode(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/></svg>)");
    bool covered = false;
    overlay([&](Painter& painter) {
        // The rows do not overlap, so the red squares can share one call and the icons the next.
        // The green square lies over the first icon and must come after it, which costs a third
        // call.
        for (int i = 0; i < 20; ++i) {
            paint_square(painter, {0, i * 20}, 20, red);
            paint_square(painter, {5, i * 20 + 5}, 10, white, {.texture = icon.get()});
        }
        if (covered) paint_square(painter, {0, 0}, 20, green);
    });
    EXPECT_EQ(draw_frame().draw_calls, 2);
    EXPECT_TRUE(looks(on_screen(10, 10), blue));
    covered = true;
    EXPECT_EQ(draw_frame().draw_calls, 3);
    EXPECT_TRUE(looks(on_screen(10, 10), green));
}

TEST_F(Drawing, TheScreenIsPixelExactClippedAndSorted) {
    overlay([](Painter& painter) {
        paint_square(painter, {0, 0}, 100, red, {.clip = ClipRect{{10, 10}, {20, 20}}});
    })->sorting_layer = 1;
    overlay([](Painter& painter) { paint_square(painter, {0, 0}, 100, green); })->sorting_order = 50;
    // The clip takes in pixels 10 to 19, and 20 is already outside. Red is on top because its
    // sorting_layer outranks a sorting_order of 50.
    for (const int inside : {10, 19}) EXPECT_TRUE(looks(on_screen(inside, inside), red));
    for (const int outside : {9, 20}) EXPECT_TRUE(looks(on_screen(outside, outside), green));
}

TEST_F(Drawing, AMeshInAPanelIsDrawnThereAndNotInTheWorld) {
    const Ref<MeshRenderer> model = box({0, 0, 0}, Vec3(10), blue);
    // Placed at the screen's corner, the box of size 10 reaches 5 pixels in, so (2, 2) shows it,
    // at half strength over black.
    const Ref<Overlay> panel = overlay([&](Painter& painter) { painter.embed(*model, {}, 0.5f); });
    model->object().set_parent(panel->object());
    EXPECT_TRUE(looks(on_screen(2, 2), {0, 0, 0.5f}));
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), black));
}

TEST_F(Drawing, ARenderTextureIsUpright) {
    box({0, 0, 8}, {30, 1, 8}, red);
    camera->target = std::make_shared<Texture>(Int2(64));
    camera->background = blue;
    overlay([&](Painter& painter) { paint_square(painter, {0, 0}, 64, white, {.texture = camera->target.get()}); });
    // The slab appears above the middle of the view, so an upside-down texture would show it in
    // the wrong half.
    EXPECT_TRUE(looks(on_screen(32, to_int(camera->world_to_viewport({0, 0, 8}).y * 64)), red));
    EXPECT_TRUE(looks(on_screen(32, 10), blue));
}

TEST_F(Drawing, SpritesLinesTrailsAndParticlesShow) {
    const Ref<Object> things = make(R"(return object "things" {
        object "line" { Polyline { points = {{-5, 0, 5}, {5, 0, 5}}, width = 1, color = "#FF0000" } },
        object "dust" { position = {0, 0, -5}, Particles { burst = 1, speed = 0, size = 2, color = "#00FF00" } },
        object "comet" { position = {-5, 0, 0}, Trail { width = 1, start_color = "#0000FF", end_color = "#0000FF" } },
        object "sign" { position = {4, 0, -5}, Sprite { size = 2, faces_camera = true, picture = "pictures/icons/gold" } },
    })");
    step();
    // The trail began at x = -5 in the step before; this move draws it out to 5, across the
    // origin.
    things->at("comet")->set_position({5, 0, 0});
    step();
    EXPECT_TRUE(looks(seen_at({3, 0, 5}), red));
    EXPECT_TRUE(looks(seen_at({0, 0, -5}), green));
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), blue));
    EXPECT_GT(seen_at({4, 0, -5}).r, 0.5f);
    // Long enough for the particle and the trail to run out.
    wait(1.1f);
    EXPECT_TRUE(looks(seen_at({0, 0, -5}), black));
    EXPECT_TRUE(looks(seen_at({0, 0, 0}), black));
}

}  // namespace
}  // namespace engine
