/*
 * Exercises the four panel base types through one templated probe: loading a prefab on a layer,
 * showing, hiding one or all, and loading again. The tests open probes, let time pass with wait or
 * step, and compare isShow with the state of the root object, since the bases differ in when a
 * hide takes effect and in whether the root survives it. The last two tests leave the panels aside
 * and check the bound of the layer lookup and the named references held by an RTMono.
 */
#include "platform/device.h"
#include "ui_test.h"

namespace game {
namespace {

template <class Base>
class Probe : public Base {
public:
    // The description is in place before Open can load it by the same name. Probes of different
    // bases share it, so several can be open at once.
    Probe() {
        assets::replace_description("UI/Probe", R"(local ui = import "kit/panel"
            return ui.panel { ui.card { ui.pay_button { control = "pay", text = "Pay" } } })");
    }

    void Open(UILayer layer = UILayer::Canvas2DBase, bool safe = false) {
        this->LoadPrefab("UI/Probe", layer, safe);
        // The count rises before the hide, so payments tells how many taps reached the button,
        // whatever the closing does afterwards.
        this->BindButton("pay", [this] {
            ++payments;
            this->Hide();
        });
        this->Show();
    }
    bool IsSkipHide() const override { return stays; }

    int payments = 0;
    bool stays = false;
};

using PanelBases = UiTest;

TEST_F(PanelBases, EachKindClosesInItsOwnWay) {
    Probe<UIBase> plain;
    Probe<UIBaseAni> animated;
    Probe<UIBaseDestory> destroying;
    Probe<UIBaseAniDestory> both;
    plain.Open(), animated.Open(), destroying.Open(), both.Open();
    wait(0.5f);

    // Right after the call the plain panel is inactive and the destroying one has lost its root,
    // while the two animated ones still count as shown. Half a second later those reach the same
    // two ends.
    UIBase::HideAll();
    EXPECT_FALSE(plain.isShow() || plain.Root()->is_active());
    EXPECT_FALSE(destroying.isShow() || destroying.Root());
    EXPECT_TRUE(animated.isShow() && animated.Root()->is_active());
    EXPECT_TRUE(both.isShow() && both.Root());

    wait(0.5f);
    EXPECT_FALSE(animated.isShow() || animated.Root()->is_active());
    EXPECT_FALSE(both.isShow() || both.Root());
}

TEST_F(PanelBases, HideAllSparesTheNamedTheStayingAndTheLost) {
    Probe<UIBase> spared, staying, lost, other;
    for (auto* panel : {&spared, &staying, &lost, &other}) panel->Open();
    staying.stays = true;
    // A panel whose root died behind its back still says it is shown. HideAll passes over it, so
    // that answer does not change.
    lost.Root()->destroy_now();

    UIBase::HideAll(&spared);
    EXPECT_TRUE(spared.isShow() && staying.isShow() && lost.isShow());
    EXPECT_FALSE(other.isShow());
}

TEST_F(PanelBases, AClosingPanelTakesNoTapsUntilItIsShownAgain) {
    Probe<UIBaseAni> panel;
    panel.Open();
    wait(0.5f);
    // This tap starts the closing, during which isShow stays true; the next one lands in that time
    // and must not be counted.
    tap(panel, "pay");
    ASSERT_TRUE(panel.isShow());
    tap(panel, "pay");
    EXPECT_EQ(panel.payments, 1);

    panel.Show();
    wait(0.5f);
    ASSERT_TRUE(panel.isShow()) << "the interrupted closing must not hide it";
    tap(panel, "pay");
    EXPECT_EQ(panel.payments, 2);
}

TEST_F(PanelBases, LoadingAgainDestroysTheLiveInstance) {
    Probe<UIBaseAniDestory> panel;
    panel.Open();
    // The reference turns false once its object is destroyed, which shows that the second load
    // removed the first instance though its closing was still under way.
    const Ref<Object> first = panel.Root();
    panel.Hide();
    panel.Open(UILayer::Canvas2DTop);
    wait(0.5f);
    EXPECT_FALSE(first);
    ASSERT_TRUE(panel.isShow());
    EXPECT_EQ(panel.Root()->parent()->name(), "Canvas2DTop");
}

TEST_F(PanelBases, OnlyASafePanelStopsBelowTheNotch) {
    platform::device::facts().notch = 40;
    Probe<UIBase> safe, full;
    safe.Open(UILayer::Canvas2DBase, true);
    full.Open();
    // The screen is 960 high, so a notch of 40 leaves the safe panel a top edge at 960 - 40 = 920,
    // while the other reaches 960.
    step(2);
    const Area area = safe.Root()->require<Rect>()->screen_area();
    EXPECT_NEAR(area.min.y, 0, 0.01);
    EXPECT_NEAR(area.max.y, 920, 0.01);
    EXPECT_NEAR(full.Root()->require<Rect>()->screen_area().max.y, 960, 0.01);
}

TEST_F(PanelBases, ALayerPastTheLastIsReported) {
    EXPECT_THROW(UIRoot::Instance().GetCanvasrRoot(static_cast<UILayer>(4)), std::out_of_range);
    EXPECT_EQ(logged.take_errors().size(), 1u);
}

TEST_F(PanelBases, ReferencesAreFoundExactlyAndOnlyObjectMissesWarn) {
    const Ref<Object> holder = make(R"(return object "Holder" { object "A" {}, object "B" {}, RTMono {
        nameGameObject = { door = ref "A" }, nameGameObjectArray = { both = { ref "B", ref "A" } },
        nameString = { word = "hi" } } })");
    const Ref<RTMono> table = holder->require<RTMono>();
    // Drops what building the holder may have logged, so that the checks below see the warnings of
    // the lookups alone.
    logged.take_warnings();
    EXPECT_EQ(table->FindGameObject("door"), holder->at("A"));
    EXPECT_EQ(table->FindGameObjectArray("both").at(0), holder->at("B"));
    EXPECT_EQ(table->FindString("word", "d"), "hi");
    // Keys are matched by case: "Word" misses "word" and yields the default without a warning,
    // whereas a missed object lookup logs the holder's name and the key.
    EXPECT_EQ(table->FindString("Word", "d"), "d");
    EXPECT_TRUE(table->FindStringArray("x").empty());
    EXPECT_TRUE(logged.take_warnings().empty());

    EXPECT_FALSE(table->FindGameObject("Door"));
    EXPECT_TRUE(table->FindObjectArray("x").empty());
    EXPECT_EQ(logged.take_warnings(),
              (std::vector<std::string>{"RTMono[Holder]上无控件[Door]", "RTMono[Holder]上无对象[x]"}));
}

}  // namespace
}  // namespace game
