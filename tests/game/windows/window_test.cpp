/*
 * Covers the window manager: stacking by layer, passing the lead, closing, going back, queued
 * pop-ups, styles and the cheat window. Most tests use one small window type per letter, so a
 * stack reads as a string of names and a change of lead as a string of signs and letters. The
 * order within those strings is what is being tested. Tests set a probe's switches before the step
 * that consults them.
 */
#include <climits>

#include "engine/canvas/group.h"
#include "engine/canvas/input_field.h"
#include "engine/render/camera.h"
#include "game/panels/debug/CheatWnd2.h"
#include "game/ui/windows/MenuItems.h"
#include "platform/prefs.h"
#include "screen.h"

namespace game {
namespace {

std::string events;  // "+A" when A becomes the active window, "-A" when it stops being that.

// Each letter makes a separate type, with its own Instance and its own prefab. The public fields
// at the end let a test change the answers of one window without another class.
template <char letter>
struct Probe : Window<Probe<letter>> {
    // A terminated string made from the letter. It is static so that the constant prefab below can
    // refer to it.
    static constexpr char name[] = {letter, 0};
    static constexpr WindowPrefabAttribute prefab{name};

    ECanvasLayer CanvasLayer() const override { return layer; }
    bool CanBeActiveWindow() const override { return can_lead; }
    int PopWndPriority() const override { return priority; }
    bool IsCutOff() const override { return cuts_off; }
    // The refusal lies in CancelClose and not in the return value, which is true either way.
    bool OnClose() override {
        if (refuses) this->CancelClose();
        return true;
    }
    void OnActive() override {
        WindowBase::OnActive();
        events += {'+', letter};
    }
    void OnDeactive() override { events += {'-', letter}; }
    using WindowBase::itemList;

    ECanvasLayer layer = ECanvasLayer::SubWindow;
    int priority = 100;
    bool can_lead = true, cuts_off = false, refuses = false;
};

class WindowTest : public ScreenTest {
protected:
    WindowTest() {
        // Only A to E get a description. Z is left without one, and a later test uses it as a
        // window that cannot load.
        for (const char letter : std::string("ABCDE")) {
            assets::replace_description(std::string("UI/Window/") + letter,
                                        R"(return object "wnd" { Rect {}, object "Part" { active = false } })");
        }
    }

    template <char letter>
    static auto open() {
        const auto window = Probe<letter>::Instance();
        window->Open();
        return window;
    }

    // Reading also empties the string, so each check sees only what happened since the one before.
    static std::string take_events() { return std::exchange(events, {}); }

    /// From the bottom to the top.
    static std::string stack() {
        WindowManager::Sort();
        std::string names;
        for (const WindowPtr& window : WindowManager::AllWindows()) names += window->PrefabName();
        return names;
    }

    /// Opens all that a queue holds in this round.
    static std::string drain(PopListType list) {
        std::string names;
        while (const WindowPtr window = WindowManager::GetPopWnd(list)) names += window->PrefabName();
        return names;
    }
};

TEST_F(WindowTest, WindowsStackByLayerAndOrderAndHandOnTheLead) {
    const auto a = open<'A'>();
    const auto b = open<'B'>();
    EXPECT_EQ(take_events(), "+A-A+B");
    EXPECT_EQ(a->IsFirstShow(), 0);
    EXPECT_EQ(Probe<'C'>::Instance()->IsFirstShow(), 1);

    const Ref<Object> object = a->WndObject();
    // Opening an open window keeps its object and raises it to the top of its layer, so AB becomes
    // BA.
    open<'A'>();
    EXPECT_EQ(a->WndObject(), object);
    EXPECT_EQ(stack(), "BA");

    const auto popup = Probe<'C'>::Instance();
    popup->layer = ECanvasLayer::Popup;
    popup->can_lead = false;
    popup->Open();
    // D is opened after C but stays below it, since C is on the popup layer. Hiding D returns the
    // lead to A but leaves D in the stack.
    open<'D'>()->Hide();
    EXPECT_EQ(stack(), "BADC");
    EXPECT_EQ(take_events(), "-B+A-A+D-D+A");

    a->Close();
    // After B nobody takes the lead: D is hidden, and C may not be the active window.
    b->Close();
    step();
    EXPECT_EQ(take_events(), "-A+B-B");
    EXPECT_FALSE(object);
    EXPECT_NE(Probe<'A'>::Instance(), a);

    UIGlobalFunc::OpenWnd<Probe<'D'>>([] { events += "!"; });
    EXPECT_EQ(take_events(), "+D!");
}

TEST_F(WindowTest, ClosingAllSparesWhatIsAskedAndWhatRefuses) {
    open<'A'>();
    const auto stubborn = open<'B'>();
    const auto c = open<'C'>();
    open<'D'>();
    stubborn->refuses = true;

    // A and C are spared by instance and B by its own refusal, so D alone goes. The next call
    // spares A by type instead, and C is closed.
    WindowManager::CloseAll({c, Probe<'A'>::Instance()});
    EXPECT_EQ(stack(), "ABC");
    take_events();
    WindowManager::CloseAll<Probe<'A'>>();
    EXPECT_EQ(stack(), "AB");
    EXPECT_EQ(take_events(), "-C+B+A");
    stubborn->refuses = false;
    WindowManager::CloseAll();
    EXPECT_EQ(stack(), "");
}

TEST_F(WindowTest, GoingBackShowsWhatIsLeftOfTheHistory) {
    const auto a = open<'A'>();
    a->Hide();
    // Of these three entries only A can still be shown: one is null, and C is closed on the next
    // line. A was merely hidden, so going back can bring it up again.
    open<'B'>()->PrevWindow() = {nullptr, a.get(), open<'C'>().get()};
    WindowManager::Close(typeid(Probe<'C'>));
    Probe<'B'>::Instance()->GotoPrevWindow();
    EXPECT_EQ(WindowManager::ActiveWindow(), a);
    // A has no history of its own, so going back from it closes it and leaves the stack empty.
    a->GotoPrevWindow();
    EXPECT_EQ(stack(), "");
}

TEST_F(WindowTest, PopUpsOpenByPriorityInRoundsAndEachQueueKeepsItsOwn) {
    using enum PopListType;
    const auto last = Probe<'A'>::Instance();
    const auto first = Probe<'B'>::Instance();
    // Lower numbers open first. The two extremes would overflow a comparison that subtracts one
    // priority from the other.
    last->priority = INT_MAX;
    first->priority = INT_MIN;
    WindowManager::AddPopWnd(last, songlistWnd, no_owner, [] { events += "!"; });
    WindowManager::AddPopWnd(first, songlistWnd);
    // A second entry for a window already in the queue does not open it twice: B appears once
    // below.
    WindowManager::AddPopWnd(Probe<'B'>::Instance(), songlistWnd);
    WindowManager::AddPopWnd(Probe<'C'>::Instance(), songlistWnd);

    const auto alone = Probe<'D'>::Instance();
    alone->cuts_off = true;
    WindowManager::AddPopWnd(alone, settlementWnd);
    WindowManager::AddPopWnd(Probe<'E'>::Instance(), settlementWnd);

    // A, with the highest number, is held back until the next round, which ReadyPopWndToNormal
    // starts. The other queue is untouched by all this.
    EXPECT_EQ(drain(songlistWnd), "BC");
    EXPECT_EQ(Probe<'B'>::Instance(), first);
    WindowManager::ReadyPopWndToNormal(songlistWnd);
    EXPECT_EQ(drain(songlistWnd), "A");
    EXPECT_TRUE(take_events().ends_with("+A!"));

    // D cuts the round off after itself, so E has to wait for the next one although both were
    // queued together.
    EXPECT_EQ(drain(settlementWnd), "D");
    WindowManager::ReadyPopWndToNormal(settlementWnd);
    EXPECT_EQ(drain(settlementWnd), "E");
}

TEST_F(WindowTest, StylesActUntilTheWindowHasFadedOutWithItsItems) {
    WindowRoot& root = WindowRoot::Instance();
    root.CreateCommonComponent();
    auto window = Probe<'A'>::Instance();
    window->SetWinStyle(WindowStyle() + WindowStyle::CullingMask + WindowStyle::InRootLayer +
                        WindowStyle::ShowResources);
    window->Open();
    EXPECT_EQ(window->WndObject()->parent(), root.RootLayer(ECanvasLayer::SubWindow));
    // While the window is up the camera draws the GUI layer alone; after the fade it must draw all
    // layers again.
    EXPECT_EQ(root.MainUICamera()->culling_mask, layer_mask("GUI"));
    // Showing the resources lifts the shared canvas to just above this window's own.
    EXPECT_EQ(root.CanvasOf(ECanvasLayer::Common)->sorting_order, window->OwnCanvas()->sorting_order + 1);
    EXPECT_TRUE(window->Control("pART"));
    // The same name is found without this option, because Part exists but is inactive.
    EXPECT_FALSE(window->Control("Part", Search::active));

    window->itemList.push_back(UIItem::Create<UIResourceBar>(nullptr));
    const Ref<Object> item = window->itemList[0]->SelfObject();
    window->FadeClose(true, no_owner, [] { events += "!"; });
    wait(0.5f);
    EXPECT_LT(window->CanvasGroup()->alpha(), 0.9f);
    // Gives up the test's own handle in mid-fade. The fade still has to finish, destroy the item
    // and run its callback after the window has lost the lead.
    window.reset();
    wait(0.6f);
    EXPECT_EQ(take_events(), "+A-A!");
    EXPECT_FALSE(item);
    EXPECT_EQ(root.MainUICamera()->culling_mask, all_layers);
}

TEST_F(WindowTest, WhatIsMissingIsReported) {
    // A window type that declares no prefab cannot be opened at all and throws, unlike Z below,
    // whose prefab is merely absent and is reported in the log.
    struct Bare : Window<Bare> {};
    EXPECT_THROW(Bare::Instance()->Open(), std::logic_error);

    open<'Z'>();
    const auto item = UIItem::Create<UIScrollViewItem>(nullptr);
    // The item was created without an object, and each of these calls has to cope with that. The
    // lists below are exact, so any further message would fail the test.
    item->SetData(1);
    item->Show();
    item->Close();
    EXPECT_EQ(stack(), "");
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("UI/Window/Z"), HasSubstr("Can not load prefab")));
    EXPECT_THAT(logged.take_warnings(), ElementsAre(HasSubstr("Failed to initialize"), HasSubstr("no 'SelfObject'")));
}

TEST_F(WindowTest, TheCheatWindowClosesOnItsCodeAndIgnoresOtherWords) {
    const auto submit = [this](std::string text) {
        UIGlobalFunc::OpenWnd<CheatWnd2>();
        CheatWnd2::Instance()->Control("InputField")->require<InputField>()->set_text(std::move(text));
        tap(CheatWnd2::Instance()->Control("Button"));
    };
    // A stored value that shows whether anything was wiped.
    platform::prefs::set_int("progress", 1);

    // The trailing space makes this a different word, so the window stays open and has to be
    // closed by its other button.
    submit("clear ");
    EXPECT_TRUE(CheatWnd2::Exist());
    tap(CheatWnd2::Instance()->Control("Button1"));
    EXPECT_FALSE(CheatWnd2::Exist());
    // This word closes the window on its own, but leaves the stored progress alone and does not
    // quit the game.
    submit("..pivotlyq@..");
    EXPECT_FALSE(CheatWnd2::Exist());
    EXPECT_TRUE(platform::prefs::has("progress"));
    EXPECT_FALSE(quit_requested());
}

TEST_F(WindowTest, WipingTheSaveOfARunningGameLeavesNoProgressBehind) {
    boot();
    // Lets the game run first, so that it has progress of its own which quitting could write back
    // after the wipe. The store therefore has to be empty after the reopening, not just after the
    // button.
    wait(6);
    UIGlobalFunc::OpenWnd<CheatWnd2>();
    CheatWnd2::Instance()->Control("InputField")->require<InputField>()->set_text("clear");
    tap(CheatWnd2::Instance()->Control("Button"));
    EXPECT_TRUE(quit_requested());
    quit_and_reopen();
    EXPECT_THAT(platform::prefs::all(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
