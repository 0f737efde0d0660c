/*
 * Checks the smaller controls of the window system: event listeners, a button that drives other
 * objects by its state, a two-way switch, adopted items, the menu bars and a layout probe. Objects
 * are written as Lua descriptions, placed on a canvas where a finger is needed, and driven by
 * simulated input. The results are read back from the objects or from a string that collects
 * events in the order in which they arrive.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "game/ui/windows/ButtonPlusState.h"
#include "game/ui/windows/EventTriggerListener.h"
#include "game/ui/windows/MenuItems.h"
#include "screen.h"

namespace game {
namespace {

namespace input = platform::input;
using ControlsTest = ScreenTest;

TEST_F(ControlsTest, ListenersHearTheFingerTheWheelAndTheKeys) {
    const Ref<Object> pad = place(R"(return object "pad" { Rect { size = 400 } })");
    // The first call adds a listener to the object and later ones return the same, so the handlers
    // connected below share one.
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(*pad);
    EXPECT_EQ(EventTriggerListener::Get(*pad), listener);

    std::string heard;
    // The lambda stays in the signal after this call, so it holds the word by value and only the
    // shared string by reference. It takes whatever arguments a signal sends and ignores them.
    const auto note = [&](auto& signal, const char* word) {
        signal.connect(no_owner, [&heard, word](auto&&...) { heard += word; });
    };
    listener->onPress.connect(no_owner, [&](bool pressed) { heard += pressed ? "press " : "lift "; });
    listener->onMove.connect(no_owner,
                             [&](const AxisEventData& data) { heard += data.direction.x < 0 ? "left " : "?"; });
    note(listener->onSelect, "select ");
    note(listener->onPointerDown, "down ");
    note(listener->onPointerUp, "up ");
    note(listener->onPointerClick, "click ");
    note(listener->onScroll, "wheel ");
    tap(pad);
    input::feed::key_press(input::Key::left);
    // The wheel turns once over the pad and once near the screen's corner, outside it. One "wheel"
    // in the result means that only the first was heard.
    for (const Vec2& place : {center(pad), Vec2(1)}) {
        input::feed::wheel({place, {0, 1}});
        step();
    }
    EXPECT_EQ(std::exchange(heard, {}), "select press down lift up click left wheel ");

    // With the first listener gone its handlers fall silent, so the string holds nothing but the
    // drag. One move of 40 units both begins the drag and reports it.
    listener->destroy_now();
    note(UIEventTriggerListener::Get(*pad)->onBeginDrag, "begin ");
    note(UIEventTriggerListener::Get(*pad)->onDrag, "drag ");
    note(UIEventTriggerListener::Get(*pad)->onEndDrag, "end");
    touch(center(pad));
    touch(center(pad) + 40.0f);
    release();
    EXPECT_EQ(heard, "begin drag end");
}

TEST_F(ControlsTest, AButtonsStatesDriveOtherObjects) {
    const Ref<Object> button = place(R"(return object "button" {
        Rect {},
        ButtonPlusState {
            tints = { "#FFFFFF", "#FFFFFF", "#FF0000", "#00FF00", "#0000FF" },
            stateChange = {
                { state = "Pressed", handle = "Show", objs = { ref "Glow" } },
                { state = "Pressed", handle = "GreyUse", objs = { ref "Icon" } },
                { handle = "SameColor", objs = { ref "Icon", ref "Glow" } },
                { state = "None", handle = "Hide", objs = { ref "Once" } },
                { state = "None", handle = "Hide", objs = { ref "Always" }, removeRepeat = false },
            },
        },
        object "Glow" {}, object "Icon" { Image {} }, object "Once" {}, object "Always" {} })");
    const Ref<Image> icon = button->at("Icon")->get<Image>();
    // The Glow is hidden from the start, since its entry shows it in the pressed state only.
    EXPECT_FALSE(button->at("Glow")->active_self());

    touch(center(button));
    EXPECT_TRUE(button->at("Glow")->active_self());
    EXPECT_TRUE(icon->grey());
    EXPECT_EQ(icon->color(), Color::hex("#FF0000"));
    // The entries still refer to this object, so letting go and the changes after it have to cope
    // with one that no longer exists.
    button->at("Glow")->destroy();
    release();
    EXPECT_FALSE(icon->grey());

    button->get<Button>()->set_interactable(false);
    EXPECT_EQ(icon->color(), Color::hex("#FFFFFF"));
    // Both objects were hidden by the first disabling. Disabling again repeats the same state,
    // which an entry ignores by default, so "Once" stays visible; removeRepeat = false makes it
    // act again, and "Always" is hidden.
    for (const char* name : {"Once", "Always"}) button->at(name)->set_active(true);
    button->get<Button>()->set_interactable(false);
    EXPECT_TRUE(button->at("Once")->active_self());
    EXPECT_FALSE(button->at("Always")->active_self());
}

TEST_F(ControlsTest, ASwitcherShowsOneOfItsTwoObjects) {
    const Ref<Object> lamp = make(R"(return object "lamp" {
        Switcher { turnOn = ref "On", turnOff = ref "Off", IsOn = false }, object "On" {}, object "Off" {} })");
    const auto shown = [&] { return std::pair(lamp->at("On")->active_self(), lamp->at("Off")->active_self()); };
    // The starting value written in the description is applied only after a step, whereas SetIsOn
    // takes effect at once.
    step();
    EXPECT_EQ(shown(), std::pair(false, true));
    lamp->get<Switcher>()->SetIsOn(true);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(ControlsTest, AnItemAdoptsAnObjectFadesAndComesBackWhole) {
    const Ref<Object> row = make(R"(return object "row" { Rect {}, object "Icon" { Rect {}, Image {} } })");
    // Without a parent the adopted object goes to the main layer, under the name given here.
    const auto item = UIItem::Adopt<UIScrollViewItem>(row, nullptr, "first");
    EXPECT_EQ(WindowRoot::Instance().RootLayer(ECanvasLayer::Main)->find("first"), row);
    // Greying the row reaches the image in its child, which Control finds whatever the case of the
    // name.
    item->SetGray(*row, true);
    EXPECT_TRUE(item->Control("ICON")->get<Image>()->grey());

    // The fade lasts about a second, and its callback comes at the end: the item is still wanted
    // at 0.9 s and no longer at 1.1 s. Show must also restore the alpha that the fade took away.
    item->Fade(*item, [&] { item->Hide(); });
    wait(0.9f);
    EXPECT_TRUE(item->NeedShow());
    wait(0.2f);
    EXPECT_FALSE(item->NeedShow());
    item->Show();
    EXPECT_EQ(row->get<Group>()->alpha(), 1);
}

TEST_F(ControlsTest, TheMenuShowsOneTabAndTheStarCountsRapidTaps) {
    WindowRoot& root = WindowRoot::Instance();
    // Creates the shared bars, which the rest of the test reaches through the root.
    root.CreateCommonComponent();
    const auto selected = [&](const char* tab) { return root.MainMenu()->Control(tab)->at("Selected")->active_self(); };
    EXPECT_TRUE(selected("LevelToggle"));
    tap(root.MainMenu()->Control("ShopToggle"));
    EXPECT_TRUE(selected("ShopToggle"));
    EXPECT_FALSE(selected("LevelToggle"));

    // The eighth quick tap wraps the count from 7 to 0, and the next starts again at 1. After a
    // pause of 1.1 s the old count of 2 is dropped, so the tap gives 1 and not 3.
    for (const int count : {1, 2, 3, 4, 5, 6, 7, 0, 1, 2}) {
        tap(root.ResourceBar()->Control("StarRoot"));
        EXPECT_EQ(root.ResourceBar()->cheatNum, count);
    }
    wait(1.1f);
    tap(root.ResourceBar()->Control("StarRoot"));
    EXPECT_EQ(root.ResourceBar()->cheatNum, 1);
}

TEST_F(ControlsTest, TheLayoutProbeHangsARectangleFromACornerAndKeepsItOnTheScreen) {
    const Ref<Object> canvas = make(R"(return object "canvas" {
        Rect {}, Canvas {}, Scaler {}, Test { rt1 = ref "Note", rt2 = ref "Pin" },
        object "Note" { Rect { size = 200 } }, object "Pin" { Rect { size = 100, position = { 480, 0 } } } })");
    // From centred pivots: the Pin's lower edge is at -50, and the Note hangs 100 below it to its
    // middle, which gives -150. Sideways it is held at 440, so its right edge is at 440 + 100 =
    // 540.
    step(2);
    const Vec2 place = canvas->at("Note")->get<Rect>()->anchored_position();
    EXPECT_NEAR(place.x, 440, 1);
    EXPECT_NEAR(place.y, -150, 1);
}

}  // namespace
}  // namespace game
