/*
 * Builds content on a canvas and compares the screen rectangles that come out with ones worked out
 * by hand. With 1080 by 1920 units on a screen of 540 by 960 pixels, one unit is half a pixel, and
 * y counts up from the bottom. A change of the screen or of what is active needs one step before
 * positions are read again.
 */
#include "canvas_test.h"
#include "engine/canvas/slider.h"
#include "engine/scene/template.h"

using namespace engine;

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheWholeDesignFitsEveryScreenAndKeepsBelowTheNotch) {
    canvas = make(R"(return object "Layer" {
        Rect {}, Canvas {}, Scaler { reference = { 1080, 1920 } }, import("kit/panel").safe_area {} })");
    struct Case {
        Int2 screen;
        int notch;
        Vec2 units;
        float match;
    };
    // A screen wider than the design matches its height: 960 / 1920 is 0.5 pixels a unit, so 720
    // pixels become 1440 units. A taller one matches the width, and 1260 pixels become 2520 units.
    for (const Case& it : {Case{{540, 960}, 0, {1080, 1920}, 0}, Case{{720, 960}, 0, {1440, 1920}, 1},
                           Case{{540, 1260}, 40, {1080, 2520}, 0}}) {
        platform::device::facts().screen_size = it.screen;
        platform::device::facts().notch = it.notch;
        step();
        EXPECT_EQ(canvas->get<Rect>()->extent(), it.units);
        EXPECT_EQ(canvas->get<Scaler>()->match(), it.match);
        EXPECT_TRUE(covers(pixels("SafeArea"), {0, 0}, it.screen - Int2(0, it.notch)));
    }
}

TEST_F(LayoutTest, AnObjectThatIsMovedDirectlyKeepsItsNewDistanceFromItsAnchors) {
    show("ui.node { name = 'Gear', at = 'top_right', x = -20, y = -40, size = 100 }");
    EXPECT_TRUE(covers(pixels("Gear"), {480, 890}, {530, 940}));

    // The top right corner is at (540, 960), so the move leaves (-40, -60) pixels, or (-80, -120)
    // units. On the wider screen the same distance puts the gear's corner at (680, 900).
    canvas->at("Gear")->set_position({500, 900, 0});
    platform::device::facts().screen_size = {720, 960};
    step();
    EXPECT_EQ(at<Rect>("Gear")->anchored_position(), Vec2(-80, -120));
    EXPECT_TRUE(covers(pixels("Gear"), {630, 850}, {680, 900}));
}

TEST_F(LayoutTest, APanelMadeOutsideTheCanvasFillsTheLayerThatItIsPutIn) {
    show("");
    const Ref<Object> panel = make(R"(local ui = import "kit/panel"
        return ui.node { name = "Panel", active = false, ui.node { name = "Foot", at = "bottom", w = -80, h = 200 } })");
    panel->set_parent(canvas, Keep::local);
    panel->reset_placement();
    EXPECT_TRUE(covers(pixels("Panel/Foot"), {20, 0}, {520, 100}));

    // Moving to a new parent keeps the anchored position, unless a place is given with it.
    const Ref<Object> foot = panel->at("Foot");
    foot->set_parent(canvas, Keep::local);
    // The place is measured from the middle of the canvas to the foot's lower edge: 480 - 90 / 2
    // is 435.
    foot->set_local_position({0, -90, 0});
    step();
    EXPECT_TRUE(covers(pixels("Foot"), {20, 435}, {520, 535}));
}

TEST_F(LayoutTest, NestedLayoutsCloseRanksWithinOneStep) {
    // The row is 200 + 40 + 300 = 540 units wide and 300 high, so A starts at (1080 - 540) / 2 =
    // 270 units, or 135 pixels. Free takes up no room: C follows the row after a single gap.
    show(R"(ui.column { at = "top", gap = 20, padding = 10,
        ui.row { gap = 40, ui.node { name = "A", w = 200, h = 100 }, ui.node { name = "B", size = 300 } },
        ui.node { name = "Free", size = 900, free = true },
        ui.node { name = "C", size = 100 } })");
    EXPECT_TRUE(covers(pixels("Column/Row/A"), {135, 855}, {235, 905}));
    EXPECT_TRUE(covers(pixels("Column/C"), {245, 745}, {295, 795}));

    canvas->at("Column/Row/B")->set_active(false);
    step();
    EXPECT_TRUE(covers(pixels("Column/Row/A"), {220, 905}, {320, 955}));
    EXPECT_TRUE(covers(pixels("Column"), {215, 840}, {325, 960}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    // Three cells and two gaps fill the 340 units exactly, so the fourth cell starts a new row
    // below.
    show(R"(ui.grid { at = "bottom_left", w = 340, gap = 20,
        each(4, function(i) return ui.node { name = tostring(i), size = 100 } end) })");
    EXPECT_TRUE(covers(pixels("Grid/3"), {120, 60}, {170, 110}));
    EXPECT_TRUE(covers(pixels("Grid/4"), {0, 0}, {50, 50}));
}

TEST_F(LayoutTest, ASliderKeepsItsValueInRangeAndShowsIt) {
    show("ui.bar { w = 410, h = 50, max = 8 }");
    const Ref<Slider> slider = at<Slider>("Bar");
    slider->set_value(2);
    // The track is 400 units wide, and 2 of 8 fills a quarter of it.
    EXPECT_FLOAT_EQ(at<Rect>("Bar/Track/Fill")->extent().x, 100);
    slider->set_max(1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(at<Rect>("Bar/Track/Fill")->extent().x, 400);
    // A bar that is not draggable lets touches through.
    EXPECT_FALSE(pointer::hit(middle));
}
