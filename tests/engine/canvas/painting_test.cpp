/*
 * Draws canvases and reads pixels or screen bounds back, to check what really shows and not just
 * what was laid out. Sample points are given in canvas units from the middle, so a case can be
 * worked out from the sizes in its content.
 */
#include "canvas_test.h"
#include "engine/canvas/text.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

using namespace engine;

class PaintingTest : public CanvasTest {
protected:
    /// The colour at a point in canvas units from the middle of the screen, which is black where nothing is drawn.
    Color drawn_at(Vec2 point) const {
        // One unit is half a pixel, and y is negated because the rows of the captured image count
        // downwards.
        const Vec2 pixel = middle + point * Vec2(0.5f, -0.5f);
        return capture_screen()->pixel(to_int(pixel.x), to_int(pixel.y));
    }
};

TEST_F(PaintingTest, FillsClipsAndGroupsDecideWhatShows) {
    struct Case {
        const char* content;
        Vec2 drawn, clear;
        float brightness = 1;
    };
    // Each pair of points lies close to either side of an edge. A quarter of 400 units from the
    // left ends at -100, between -120 and -80, and 0.375 of a turn ends on the lower right
    // diagonal. Half alpha inside a half-alpha group leaves 0.25 over black.
    const Case cases[] = {
        {"ui.image { size = 400, fill = 0.25 }", {-120, 0}, {-80, 0}},
        {"ui.image { size = 400, fill = 0.25, fill_mode = 'vertical', fill_reversed = true }", {0, 120}, {0, 80}},
        {"ui.image { size = 400, fill = 0.375, fill_mode = 'radial' }", {150, -100}, {100, -150}},
        {"ui.box { w = 800, h = 200, radius = 80 }", {310, 90}, {390, 90}},
        {"ui.node { size = 200, ClipArea {}, ui.image { size = 900, turn = 45 } }", {90, 90}, {0, 110}},
        {"ui.node { Group { alpha = 0.5 }, ui.image { size = 100, alpha = 0.5 } }", {0, 0}, {60, 0}, 0.25f},
        {"ui.label { text = 'H', color = 'white', font_size = 400 }", {0, 0}, {0, 90}},
    };
    for (const Case& it : cases) {
        show(it.content);
        EXPECT_NEAR(drawn_at(it.drawn).g, it.brightness, 0.02f) << it.content;
        EXPECT_NEAR(drawn_at(it.clear).g, 0, 0.02f) << it.content;
        canvas->destroy_now();
    }
}

TEST_F(PaintingTest, AnAmountStaysCentredAsItsNumberGrows) {
    show("ui.amount { icon = 'gold', text = '5' }");
    draw_frame();
    const float short_start = pixels("Amount/Icon").min.x;
    at<Text>("Amount/Label")->set_text("999.9K");
    draw_frame();
    EXPECT_LT(pixels("Amount/Icon").min.x, short_start - 20);
    // The pair is centred if its outer edges add up to twice the middle, 2 * 270 pixels.
    EXPECT_NEAR(pixels("Amount/Icon").min.x + pixels("Amount/Label").max.x, 540, 0.1f);
}

TEST_F(PaintingTest, AModelInAPanelIsDrawnInItsTurn) {
    show("ui.image { color = '#FF0000' }, object 'Model' { scale = 200 }, ui.image { size = 40, color = '#0000FF' }");
    const Ref<MeshRenderer> model = canvas->at("Model")->add<MeshRenderer>();
    model->set_mesh(quad_mesh());
    EXPECT_EQ(drawn_at({110, 0}), Color::hex("#FF0000"));
    // The quad reaches 100 units to each side. Both images have no green at all, so green here can
    // only come from the model, drawn over the red and under the blue.
    EXPECT_GT(drawn_at({90, 0}).g, 0.5f);
    EXPECT_EQ(drawn_at({0, 0}), Color::hex("#0000FF"));
}
