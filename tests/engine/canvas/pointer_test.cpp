/*
 * Feeds touches, text and keys to a canvas and checks which control answers and which signals it
 * sends. A touch goes first to the hit search, which looks at drawing order, clipping, groups and
 * activity, and then to the control, which decides between click, long press and drag. Positions
 * are screen pixels, while sizes in the content are units of half a pixel. Most gestures are a run
 * of touches closed by a release, and the next one relies on that release.
 */
#include "canvas_test.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"

using namespace engine;
namespace input = platform::input;

class PointerTest : public CanvasTest {
protected:
    void count_clicks(std::string_view path) {
        at<Button>(path)->clicked.connect(no_owner, [this] { ++clicks; });
    }
    // An empty string stands for a touch that hits nothing.
    static std::string hit(Vec2 point) { return pointer::hit(point) ? pointer::hit(point)->name() : ""; }

    int clicks = 0;
};

TEST_F(PointerTest, WhatATouchHits) {
    // Later siblings lie on top unless a canvas with a higher sorting order lifts an earlier one.
    // The clipped button spans -200 to 600 units and covers the middle, but its clip area starts
    // at 150. In the last two cases a hit area that begins 30 units from the finger still wins
    // over a backdrop, yet loses to one directly under the finger.
    const std::pair<const char*, const char*> cases[] = {
        {"ui.image {}, ui.label { text = 'x' }", ""},
        {"ui.button { name = 'A' }, ui.button { name = 'B' }", "B"},
        {"ui.button { name = 'A' }, ui.backdrop {}", "Backdrop"},
        {"ui.button { name = 'A', Canvas { sorting_order = 1 } }, ui.backdrop {}", "A"},
        {"ui.button { active = false }", ""},
        {"ui.button { scale = 0 }", ""},
        {"ui.node { Group { blocks_touches = false }, ui.button {} }", ""},
        {"ui.node { x = 200, size = 100, ClipArea {}, ui.button { w = 800 } }", ""},
        {"ui.button { y = 180 }", ""},
        {"ui.button { y = 180, turn = 90 }", "Button"},
        {"ui.backdrop {}, ui.hit_area { x = 50, size = 40 }", "Button"},
        {"ui.hit_area { name = 'A', size = 40 }, ui.hit_area { x = 50, size = 40 }", "A"},
    };
    for (const auto& [content, expected] : cases) {
        show(content);
        EXPECT_EQ(hit(middle), expected) << content;
        canvas->destroy_now();
    }
}

TEST_F(PointerTest, AButtonClicksOnlyWhenTheFingerLiftsOnItWhileItIsUsable) {
    show("ui.node { Group {}, ui.button {} }");
    count_clicks("Node/Button");
    const Ref<Button> button = at<Button>("Node/Button");
    // Clicks have to work while the game is paused, so the whole test runs with time standing
    // still.
    set_time_scale(0);
    tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pointer::began_on_canvas());

    // From here on no gesture may click: sliding off, sliding on from outside, a cancelled touch,
    // a button disabled before the finger lifts, and a tap inside a disabled group. The count
    // therefore stays at 1.
    touch(middle);
    touch({10, 10});
    release();
    touch({10, 10});
    touch(middle);
    EXPECT_FALSE(pointer::began_on_canvas());
    release();
    touch(middle);
    input::feed::cancel();
    step();
    touch(middle);
    button->set_interactable(false);
    release();
    button->set_interactable(true);
    at<Group>("Node")->interactable = false;
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ALongPressReplacesTheClickOnlyIfSomebodyListens) {
    show("ui.button {}");
    count_clicks("Button");
    int long_presses = 0;
    for (int round = 0; round < 2; ++round) {
        touch(middle);
        step(90);
        release();
        // Connected after the first release, so the first hold has no listener and counts as a
        // click, while the second one counts as a long press only.
        at<Button>("Button")->long_pressed.connect(no_owner, [&] { ++long_presses; });
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(long_presses, 1);
}

TEST_F(PointerTest, AClickMayDestroyItsOwnCanvas) {
    show("ui.button {}");
    // The canvas goes away while its own button is still sending the signal. The step afterwards
    // shows that nothing goes on using the destroyed objects.
    at<Button>("Button")->clicked.connect(no_owner, [this] { canvas->destroy_now(); });
    tap(middle);
    step();
    EXPECT_FALSE(canvas);
}

TEST_F(PointerTest, AListenerHearsADragFromStartToEnd) {
    show("ui.node { size = 400, PointerListener {} }");
    PointerListener& listener = *at<PointerListener>("Node");
    std::string heard;
    const auto note = [&](auto& signal, const char* name) {
        // The name is captured by value because it is a parameter of the outer lambda and is gone
        // when the signal fires. The text and the listener outlive the gesture, so references are
        // enough for them.
        signal.connect(no_owner, [&, name](const PointerEvent& event) {
            heard += fmt::format("{} {}, ", name, listener.rect().screen_to_local(event.position).x);
        });
    };
    note(listener.pressed, "down");
    note(listener.drag_began, "begin");
    note(listener.dragged, "drag");
    note(listener.released, "up");
    note(listener.clicked, "click");
    note(listener.drag_ended, "end");
    // The offsets are 0, 4, 100 and 400 units. Two pixels are too little to begin a drag; at 50
    // pixels it begins and moves in the same step. The last point is outside the node, which
    // reaches only 200 units, and is still heard. Once a drag has begun, the release brings no
    // click.
    for (const float x : {0, 2, 50, 200}) touch(middle + Vec2(x, 0));
    release();
    EXPECT_EQ(heard, "down 0, begin 100, drag 100, drag 400, up 400, end 400, ");
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingAndItSpringsBack) {
    show("ui.scroll { h = 400, each(9, function(i) return ui.button { name = tostring(i) } end) }");
    const Ref<ScrollView> list = at<ScrollView>("Scroll");
    const Ref<Object> last = canvas->at("Scroll/Viewport/Content/9");
    count_clicks("Scroll/Viewport/Content/1");
    EXPECT_FALSE(pointer::tap_point(*last));

    const Vec2 start = pixels("Scroll/Viewport/Content/1").center();
    // The finger moves up 48 pixels in five touches. The position falls from 1 at the top of the
    // list towards 0 at its end, and goes on falling after the release.
    for (int i = 0; i < 5; ++i) touch(start + Vec2(0, 12 * i));
    release();
    const float at_release = list->position().y;
    step(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(at_release, 1);
    EXPECT_LT(list->position().y, at_release);

    // Fast enough to run past the end, after which the list has to settle at exactly 0.
    list->set_velocity({0, 9000});
    step(120);
    EXPECT_FLOAT_EQ(list->position().y, 0);
    EXPECT_TRUE(pointer::tap_point(*last));
}

TEST_F(PointerTest, AControlCanBeTappedUnlessItIsCoveredOrDisabled) {
    show("ui.button { y = 200, text = 'x' }, ui.backdrop { active = false }");
    const Ref<Object> button = canvas->at("Button");
    EXPECT_EQ(pointer::tap_point(*button), Vec2(270, 580));
    // A label takes no touches itself, but a point that hits the button around it counts for it.
    EXPECT_TRUE(pointer::tap_point(*button->at("Face/Label")));
    at<Button>("Button")->set_interactable(false);
    EXPECT_FALSE(pointer::tap_point(*button));
    at<Button>("Button")->set_interactable(true);
    canvas->at("Backdrop")->set_active(true);
    EXPECT_FALSE(pointer::tap_point(*button));
}

TEST_F(PointerTest, AButtonInTheWorldIsTouchedThroughTheCamera) {
    make("return object 'Eye' { position = {0, 12, -10}, rotation = {50, 0, 0}, Camera {} }");
    canvas =
        make("local ui = import 'kit/panel' return ui.world_canvas { position = {1, 0, 2}, ui.button { w = 200 } }");
    count_clicks("Canvas/Button");
    step();
    const Area area = pixels("Canvas/Button");
    // The button is 200 by 150 units and keeps that ratio on screen although the camera looks down
    // at 50 degrees. The taps 3 pixels outside and inside its corner then show that touches use
    // the same projection.
    EXPECT_NEAR(area.size().x / area.size().y, 200.0f / 150, 0.01f);
    tap(area.max + 3.0f);
    EXPECT_EQ(clicks, 0);
    tap(area.max - 3.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesSlidersAndFieldsFollowTheFingerAndKeys) {
    show("ui.toggle { y = 400 }, ui.bar { w = 410, h = 50, max = 10, draggable = true }, ui.input { y = -400 }");
    tap(pixels("Toggle").center());
    EXPECT_TRUE(at<Toggle>("Toggle")->is_on());
    EXPECT_TRUE(canvas->at("Toggle/On")->is_active());

    touch(middle);
    // The track is 400 units, or 200 pixels, so 50 pixels to the right of the middle adds a
    // quarter of 10 to 5. Moving 200 pixels up leaves the bar without ending the drag.
    touch(middle + Vec2(50, 200));
    release();
    EXPECT_FLOAT_EQ(at<Slider>("Bar")->value(), 7.5f);

    std::string finished;
    at<InputField>("Input")->finished.connect(no_owner, [&](const std::string& text) { finished = text; });
    tap(pixels("Input").center());
    input::feed::text("7é岛");
    step();
    // Backspace takes away one whole character, though this one is three bytes long.
    input::feed::key_press(input::Key::backspace);
    step();
    tap({5, 5});
    // The tap elsewhere has finished the field, so this text must not reach it.
    input::feed::text("late");
    step();
    EXPECT_EQ(finished, "7é");
    EXPECT_EQ(at<InputField>("Input")->text(), "7é");
}
