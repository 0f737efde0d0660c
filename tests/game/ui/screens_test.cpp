/*
 * Drives the game's single-instance screens through their timing: progress, fades, countdowns,
 * masks, brief messages, warnings, pop-ups and the speech bubble. Most tests show a screen, wait
 * to just before and just after a deadline, and check visibility, steering and how often a
 * callback ran. The screens are reached through shared instances, so a second show, an early close
 * or an old timer can meet a later use, and many tests provoke just that. The last test shows the
 * screens in each supported language and measures their labels.
 */
#include <cstdlib>

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene.h"
#include "game/core/Const.h"
#include "game/mining/actors/Player.h"
#include "game/ui/screens/UIConfirmShowAd.h"
#include "game/ui/screens/UIDialog.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/screens/UIMask.h"
#include "game/ui/screens/UIPoPup.h"
#include "game/ui/screens/UISet.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/screens/UIWaiting.h"
#include "game/ui/screens/UIWarn.h"
#include "ui_test.h"

namespace game {
namespace {

class Screens : public UiTest {
protected:
    // Runs after the base fixture has set up the language, and adds the tables and a save to it.
    Screens() { load_save(); }

    // Each returned callback adds to the same counter through this fixture, so a test with several
    // callbacks sees their total and not which of them ran.
    std::function<void()> count() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(Screens, TheLoadingBarTakesASecondForItsWholeLengthAndNoneBackward) {
    UILoading& loading = UILoading::I();
    loading.SetProgress(1, no_owner, count());
    loading.Show();
    EXPECT_FALSE(can_steer());
    wait(0.3f);
    const Ref<Rect> bar = loading.mono()->Find<Rect>("进度");
    const float fifth = bar->size().x;
    loading.Show();

    // Four fifths of the bar are left, and a full length takes a second, so the end is due after
    // 0.8 s: not at 0.75, but by 0.85. Two requests for the full bar have been made by then, yet
    // the count is one.
    loading.SetProgress(1, no_owner, count());
    wait(0.75f);
    EXPECT_EQ(calls, 0);
    wait(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(bar->size().x, 5 * fifth);

    // A lower target is not animated: one step later the bar has dropped to a fifth and the
    // callback has run.
    loading.SetProgress(0.2f, no_owner, count());
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(bar->size().x, fifth);
}

TEST_F(Screens, TheLoadingScreenFadesOnceAndForgetsTheChangeOfWorld) {
    UILoading& loading = UILoading::I();
    // The flag picks the other root for this showing and is spent by it: the test never resets it,
    // yet the last Show brings up "UIMain".
    UILoading::isChangeWorld = true;
    loading.Show();
    EXPECT_EQ(loading.Root()->name(), "UIMainchangeWorld");
    loading.FadeHide();
    wait(0.6f);
    const float half_way = loading.Root()->require<Group>()->alpha();
    // A second call in mid-fade must not start it over. Counted from the first call, the alpha at
    // 0.9 s is below 0.3 of what it was at 0.6 s, and the screen is gone by 1.25 s.
    loading.FadeHide();
    wait(0.3f);
    EXPECT_LT(loading.Root()->require<Group>()->alpha(), half_way * 0.3f);
    wait(0.35f);
    EXPECT_FALSE(loading.isShow());
    EXPECT_TRUE(can_steer());

    // Waiting longer than the whole fade took shows that nothing left over from it hides the new
    // showing.
    loading.Show();
    wait(2);
    ASSERT_TRUE(loading.isShow());
    EXPECT_EQ(loading.Root()->name(), "UIMain");
}

TEST_F(Screens, TheAdOfferCountsDownAndPlaysOnce) {
    UIConfirmShowAd& offer = UIConfirmShowAd::I();
    offer.ConfirmAction = count();
    offer.Show();
    // The half second puts the readings in the middle of each digit, at 0.5, 1.5 and 2.5 s, away
    // from the moments of change. Showing the offer again at each reading must not restart the
    // count, which ends before 3.5 s.
    wait(0.5f);
    for (const char* digit : {"3", "2", "1"}) {
        offer.Show();
        EXPECT_EQ(text(offer, "倒计时"), digit);
        EXPECT_EQ(calls, 0);
        wait(1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(offer.isShow());
}

TEST_F(Screens, EitherButtonOfTheAdOfferEndsItsCountdown) {
    UIConfirmShowAd& offer = UIConfirmShowAd::I();
    int declined = 0;
    offer.ConfirmAction = count();
    offer.ClickCloseAction = [&] { ++declined; };
    // The close action runs for the first of the two closings and is then used up, while the
    // confirm action outlasts both and runs for the last button. The 3 s after each tap exceed
    // what was left of the countdown, so a timer still alive would raise the count.
    for (const char* button : {"关闭按钮", "关闭按钮", "查看按钮"}) {
        offer.Show();
        wait(1);
        tap(offer, button);
        EXPECT_FALSE(offer.isShow());
        wait(3);
    }
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Screens, TheMaskCarriesThePlayerAcrossALoadAndIgnoresASecondShow) {
    assets::replace_description("scenes/Elsewhere", "return { object 'Ground' {} }");
    Player player;
    player.gameObj = Object::create("Body", Object::create("Boat"));
    UISet::I().Show();
    UIMask& mask = UIMask::I();
    mask.Show([] { scenes::load("Elsewhere"); });
    wait(1);
    // The mask is already up, so this request is dropped together with its callback; the count is
    // still zero at the end.
    mask.Show(count());
    wait(0.6f);
    EXPECT_TRUE(player.gameObj->is_active() && UISet::I().isShow());

    // The new scene is loaded in this time, but the mask stays and steering is off. It goes only
    // after the player's object, which outlived the load, is set active below.
    wait(5);
    EXPECT_EQ(scenes::last_single(), "Elsewhere");
    ASSERT_TRUE(player.gameObj && mask.isShow());
    EXPECT_FALSE(UISet::I().isShow() || can_steer());

    player.gameObj->set_active(true);
    wait(1.3f);
    EXPECT_FALSE(mask.isShow());
    EXPECT_TRUE(can_steer());
    EXPECT_EQ(calls, 0);
}

TEST_F(Screens, TheQuickMaskActsHalfWay) {
    UIMask1::I().Show(count());
    // The callback falls between 0.45 and 0.55 s, and the mask has closed by 1.05 s.
    wait(0.45f);
    EXPECT_EQ(calls, 0);
    wait(0.1f);
    EXPECT_EQ(calls, 1);
    wait(0.5f);
    EXPECT_FALSE(UIMask1::I().isShow());
}

TEST_F(Screens, BriefMessagesDoNotQueueAndLastTwoSeconds) {
    for (BriefMessage* message : std::initializer_list<BriefMessage*>{&UITips::I(), &UIMsgBox::I()}) {
        // With false the words appear as given; with true they are a key to be translated, as "No,
        // thanks" shows further down. The second message, at 1.9 s, neither replaces the first nor
        // extends it past 2.1 s.
        message->Show("no_thanks", false);
        wait(1.9f);
        message->Show("ok", true);
        EXPECT_EQ(text(*message, "提示"), "no_thanks");
        wait(0.2f);
        EXPECT_FALSE(message->isShow());
    }
    UIMsgBox::I().Show("ok", true);
    wait(1);
    tap(UIMsgBox::I(), "关闭按钮");
    UIMsgBox::I().Show("no_thanks", true);
    // This is 2.5 s after the first box opened. Its two-second timer would have struck by now and
    // hidden the second box, had closing by the button not ended it.
    wait(1.5f);
    EXPECT_EQ(text(UIMsgBox::I(), "提示"), "No, thanks") << "the closed box's timer must not end this one";
}

TEST_F(Screens, AToastCanBeReadButDoesNotCloseWhileGameTimeStandsStill) {
    // While play is stopped the toast still grows to full scale, but its two seconds do not run.
    // They are counted after play resumes, hence the further 2.1 s.
    Const::SetIsGamePlaying(false);
    UITips::I().Show("ok", true);
    wait(3);
    ASSERT_TRUE(UITips::I().isShow());
    EXPECT_EQ(UITips::I().Root()->local_scale(), Vec3(1));
    Const::SetIsGamePlaying(true);
    wait(2.1f);
    EXPECT_FALSE(UITips::I().isShow());
}

TEST_F(Screens, WaitingCallsBackOnlyWhenItRunsOut) {
    UIWaiting& waiting = UIWaiting::I();
    waiting.ShowForDelayHide(3, count());
    wait(1);
    // An early Hide cancels the callback. The first delay would have ended 2 s into the second
    // showing, and the final count of one shows that it did not fire.
    waiting.Hide();
    waiting.ShowForDelayHide(3, count());
    wait(2.5f);
    EXPECT_FALSE(waiting.NeedClose());
    wait(0.6f);
    EXPECT_TRUE(waiting.NeedClose() && !waiting.isShow());
    EXPECT_EQ(calls, 1);
}

TEST_F(Screens, ALairsWarningSilencesOthersForFiveSeconds) {
    UIWarn& warning = UIWarn::I();
    warning.OnShow(false);
    // The lair's warning replaces the ordinary one, and the ordinary one that follows is ignored.
    // The silence outlasts the display: at 4.9 s nothing is shown and a new warning is still
    // refused, while at 5.1 s it is accepted.
    warning.OnShow(true);
    warning.OnShow(false);
    EXPECT_EQ(text(warning, "标题"), "Danger!");
    wait(4.9f);
    warning.OnShow(false);
    EXPECT_FALSE(warning.isShow());
    wait(0.2f);
    warning.OnShow(false);
    EXPECT_EQ(text(warning, "标题"), "Get ready!");
    EXPECT_EQ(warning.mono()->Find<Image>("背景")->color().r, 0);
}

TEST_F(Screens, APopUpIsConfirmedOnceAndMayOpenTheNext) {
    UIPoPup& popup = UIPoPup::I();
    popup.layer = UILayer::Canvas2DBase;
    // The callback opens the next pop-up on the same instance while the first is being confirmed.
    // Half a second later it must still stand, so the closing of the first may not take the second
    // with it.
    popup.Show("house", "house_text", "free", [&] { popup.OnGmew("house", "house_text", count()); });
    EXPECT_TRUE(can_steer());
    EXPECT_EQ(popup.Root()->parent()->name(), "Canvas2DBase");
    wait(0.5f);
    tap(popup, "确认");
    wait(0.5f);
    ASSERT_TRUE(popup.isShow());
    EXPECT_FALSE(can_steer());
    EXPECT_EQ(popup.Root()->parent()->name(), "Canvas2DTop");

    // Two taps in a row count as one confirmation, because the first already closes the pop-up for
    // input.
    tap(popup, "确认");
    tap(popup, "确认");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(can_steer());
}

TEST_F(Screens, APopUpGivesSteeringBackHoweverItCloses) {
    UIPoPup& popup = UIPoPup::I();
    // The third way does not hide the pop-up but replaces it by one opened with Show, which leaves
    // steering on. None of the three confirms, so the callback never runs.
    const std::function<void()> ways[] = {
        [&] { popup.Hide(); },
        [] { UIBase::HideAll(); },
        [&] { popup.Show("house", "house_text", "ok", {}); },
    };
    for (const auto& close : ways) {
        popup.OnGmew("house", "house_text", count());
        ASSERT_FALSE(can_steer());
        close();
        EXPECT_TRUE(can_steer());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Screens, TheOneBubbleIsSizedByItsScript) {
    const Ref<Object> speaker = Object::create("Speaker");
    // Forty Latin letters take the full width of 600 and twice the height of "Hi": 2 x 82 = 164. A
    // single Chinese character after 19 Latin letters is enough for the taller lines: 2 x 100 =
    // 200.
    const std::pair<std::string, Vec2> cases[] = {
        {std::string(40, 'a'), {600, 164}},
        {"Hi", {124, 82}},
        {"一二三四五", {310, 100}},
        {std::string(19, 'a') + "岛", {600, 200}},
    };
    for (const auto& [words, size] : cases) {
        UIDialog::I().Show(words, speaker);
        step();
        EXPECT_EQ(UIDialog::I().mono()->Find<Rect>("文本1")->size(), size) << words;
        EXPECT_EQ(UIDialog::I().mono()->Find<Rect>("文本")->size(), size - Vec2(40, 0));
        // Four messages leave one child on the speaker, so the bubble is reused rather than added
        // each time.
        EXPECT_EQ(speaker->child_count(), 1);
    }
    UIDialog::I().Hide();
    wait(0.5f);
    EXPECT_EQ(speaker->child_count(), 0);
}

/// With SKERRY_SHOTS set, this also leaves a picture of each screen in English, Arabic and Thai in that folder.
TEST_F(Screens, EveryLabelFitsInEveryLanguage) {
    make(R"(return object "Camera" { position = { 0, 28, -22 }, rotation = { 50, 0, 0 }, Camera {} })");
    const Ref<Object> speaker = Object::create("Speaker");
    // The actions run inside the language loop, so the bubble's text is looked up in the current
    // language. The last one captures the speaker by reference, so the speaker has to outlive this
    // table.
    const std::pair<UIBase&, std::function<void()>> screens[] = {
        {UILoading::I(), [] { UILoading::I().Show(); }},
        {UISet::I(), [] { UISet::I().Show(); }},
        {UIConfirmShowAd::I(), [] { UIConfirmShowAd::I().Show(); }},
        {UIMask::I(), [] { UIMask::I().Show(); }},
        {UITips::I(), [] { UITips::I().Show("adv_load_fail", true); }},
        {UIMsgBox::I(), [] { UIMsgBox::I().Show("adv_load_fail", true); }},
        {UIWaiting::I(), [] { UIWaiting::I().Show(); }},
        {UIWarn::I(), [] { UIWarn::I().OnShow(false); }},
        {UIPoPup::I(), [] { UIPoPup::I().OnGmew("house", "house_text"); }},
        {UIDialog::I(), [&] { UIDialog::I().Show(LanguagesManager::Name("maxlv1"), speaker); }},
    };
    const char* folder = std::getenv("SKERRY_SHOTS");
    // Goes through a copy, because Initialize is called on the owner of the list inside the loop.
    for (const std::string& language : std::vector(LanguagesManager::Instance().supportedList)) {
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), language);
        for (const auto& [panel, show] : screens) {
            show();
            wait(0.6f);
            for (const Ref<Text>& label : panel.Root()->get_all_in_children<Text>()) {
                SCOPED_TRACE(language + ": " + label->debug_name());
                // The layout is brought up to date before it is measured. A label may be one unit
                // too wide, and may shrink to no less than 0.6 of its font size: 50 may become 30,
                // not 29.
                label->prepare();
                EXPECT_LE(label->layout().extent.x, label->rect().extent().x + 1);
                EXPECT_GE(label->layout().size, label->font_size() * 0.6f);
            }
            if (folder && (language == "English" || language == "Arabic" || language == "Thai")) {
                save_screenshot(fmt::format("{}/{}_{}.png", folder, panel.debug_name(), language));
            }
            panel.Hide();
            wait(2);
        }
    }
}

}  // namespace
}  // namespace game
